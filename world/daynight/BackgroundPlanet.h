#pragma once
// The sky's tappable sun and moon: layer 0 and their own y for the touch dispatch; a tap asks
// GameManager.SwitchNightMode; a release elsewhere logs "<name> : Deselected.".
#include <cstdint>

#include "engine/core/Component.h"
#include "world/touch/ITouchable.h"

class BackgroundPlanet : public engine::Component, public ITouchable {
 public:
  template <class V>
  void Visit(V&) {}

  void Selected() override;
  void Deselected() override;
  void Subscribe() override;
  int32_t GetLayer() override { return 0; }
  float GetYPos() override;
};

class Background_Sun final : public BackgroundPlanet {};
class Background_Moon final : public BackgroundPlanet {};
