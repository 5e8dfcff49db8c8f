#pragma once
// The "open" button of a special decoration not yet bought. Its tap plays the button sound and
// runs eSelected. It never shows in another player's town.
#include <functional>

#include "engine/core/Component.h"

class SpecialDecoOpenButton : public engine::Component {
 public:
  std::function<void()> eSelected;

  template <class V>
  void Visit(V&) {}

  void Start() override;
  // The on-screen control's tap.
  void OnSelected();
  // Shown only in the player's own town.
  void Enable();
  void Disable();
};
