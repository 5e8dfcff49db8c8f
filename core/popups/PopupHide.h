#pragma once
// The back key's way into a popup: the popup (and its sub-panels) add their close handlers here.
#include "engine/core/Component.h"
#include "engine/event/Event.h"

class PopupHide : public engine::Component {
 public:
  engine::Event<> _hideAction;
  // False keeps the back key from closing this popup.
  bool _isHideable = true;

  // Runs the close handlers unless a tutorial runs or the popup is not hideable.
  void Hide();
};
