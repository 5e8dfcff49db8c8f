#pragma once
// Keeps a panel inside the display's safe area: when created, its rectangle's anchors become the
// safe area as fractions of the screen (its offsets stay as they are).
#include "engine/core/Component.h"

class ScreenSafeArea : public engine::Component {
 public:
  template <class V>
  void Visit(V&) {}

  void Awake() override;
};
