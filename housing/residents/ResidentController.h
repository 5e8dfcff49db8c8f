#pragma once
// A resident of the town. Pooled: free while its object is inactive; the resident pool hands out
// only residents of the requested kind.
#include <string>

#include "core/IPoolable.h"
#include "world/characters/CharacterController.h"

class ResidentController : public CharacterController, public IPoolable {
 public:
  // Code name of the resident's static row (bound by the caller after it takes the resident).
  std::string ModelCodeName;

  bool IsPoolable() const override;
  // The friend entry named like the object gets the resident's level as its count, and the shop
  // package of that friend starts; nothing in a visited town or its houses.
  void AddToEncyc();
};
