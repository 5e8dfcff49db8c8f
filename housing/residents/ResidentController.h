#pragma once
// A resident of the town. Pooled: free while its object is inactive; the resident pool hands out
// only residents of the requested kind. It has only what the pool reads.
#include <string>

#include "core/IPoolable.h"
#include "world/characters/CharacterController.h"

class ResidentController : public CharacterController, public IPoolable {
 public:
  // Code name of the resident's static row (bound by the caller after it takes the resident).
  std::string ModelCodeName;

  bool IsPoolable() const override;
};
