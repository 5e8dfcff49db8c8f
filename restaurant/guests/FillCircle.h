#pragma once
// The eating progress ring over a guest. Pooled: free while its object is inactive; the guest
// shows it for the meal and hides it after.
#include "engine/core/Component.h"
#include "core/IPoolable.h"

class FillCircle : public engine::Component, public IPoolable {
 public:
  // The share of the meal eaten, 0 to 1.
  float Fill = 0;

  bool IsPoolable() const override;
  void Enable();
  void Disable();
};
