#pragma once
// The overlay buttons over a selected station. Registers as CookwareManager::ControlUI when
// created; Disable hides them. UpdateLevelText refreshes nothing.
#include "engine/core/Component.h"

class UI_CookwareController : public engine::Component {
 public:
  template <class V>
  void Visit(V&) {}

  void Awake() override;
  void Disable();
  void UpdateLevelText();
};
