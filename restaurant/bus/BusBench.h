#pragma once
// The bench at the bus stop: a touch target above every other (layer 2147483647) whose taps do
// nothing, so that nothing under the bench is selected.
#include <cstdint>

#include "engine/core/Component.h"
#include "world/touch/ITouchable.h"

class BusBench : public engine::Component, public ITouchable {
 public:
  template <class V>
  void Visit(V&) {}

  void Selected() override {}
  void Deselected() override {}
  void Subscribe() override;
  int32_t GetLayer() override;
  float GetYPos() override;
};
