#pragma once
// A fairy walking the town. Pooled: free while its object is inactive; its owner hides it to
// retire it. It has only what the pool reads.
#include "core/IPoolable.h"
#include "world/characters/CharacterController.h"

class FairyController : public CharacterController, public IPoolable {
 public:
  bool IsPoolable() const override;
};
