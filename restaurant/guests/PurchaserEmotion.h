#pragma once
// The emotion icon over a guest. Pooled: free while _hasOwner is false; its owner clears the flag to
// retire it. It has only what the pool reads.
#include "core/IPoolable.h"
#include "engine/core/Component.h"

class PurchaserEmotion : public engine::Component, public IPoolable {
 public:
  bool _hasOwner = false;  // true while a guest shows it

  bool IsPoolable() const override;
};
