#pragma once
// A popup's decorative cat figure: when it starts it loops "Idle_1" or "Idle_2", with equal chance.
#include "engine/core/Component.h"

class PopupCat : public engine::Component {
 public:
  template <class V>
  void Visit(V&) {}

  void Start() override;
};
