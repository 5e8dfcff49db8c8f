#pragma once
// The base of the currency counters: a main-screen button with an amount label. A counter draws
// its own currency in UpdateText; TryShowPopup is the button's (open its popup unless a tutorial
// forbids an untagged touch).
#include "core/widgets/UI_Button.h"
#include "engine/core/HandleJson.h"
#include "state/MoneyType.h"

namespace engine::ui {
class Text;
}

class UI_Currency : public UI_Button {
 public:
  engine::Handle<engine::ui::Text> _heldTMP;

  template <class V>
  void Visit(V& v) {
    UI_Button::Visit(v);
    v("_heldTMP", _heldTMP);
  }

  virtual void TryShowPopup() { UI_Button::TryShowPopup(); }
  virtual void UpdateText(MoneyType type) = 0;
};
