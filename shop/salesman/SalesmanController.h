#pragma once
// The travelling salesman. Pooled: free once its state is Disabled; the salesman pool hands out
// only salesmen of the requested kind. It has only what the pool reads.
#include "core/IPoolable.h"
#include "world/characters/CharacterController.h"

class SalesmanController : public CharacterController, public IPoolable {
 public:
  bool IsPoolable() const override;
};
