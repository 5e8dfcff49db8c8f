#pragma once
// A food item icon of the inventory screen. Pooled: free while its object is inactive; its owner
// hides it to retire it. It has only what the pool reads.
#include "engine/core/Component.h"
#include "core/IPoolable.h"

class UI_Item : public engine::Component, public IPoolable {
 public:
  bool IsPoolable() const override;
};
