#pragma once
// The waiting-for-food circle over a guest. Pooled: free while its object is inactive; its owner
// hides it to retire it. It has only what the pool reads.
#include "engine/core/Component.h"
#include "core/IPoolable.h"

class FillCircle : public engine::Component, public IPoolable {
 public:
  bool IsPoolable() const override;
};
