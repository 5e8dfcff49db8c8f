#pragma once
// A resident's level badge. Pooled: free while IsActivated is false; its owner clears the flag to
// retire it. It has only what the pool reads.
#include "core/IPoolable.h"
#include "engine/core/Component.h"

class UI_GuestLevel : public engine::Component, public IPoolable {
 public:
  bool IsActivated = false;  // true while in use

  bool IsPoolable() const override;
};
