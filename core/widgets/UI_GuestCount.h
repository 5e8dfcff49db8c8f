#pragma once
// A main-screen button of the plain kind with a count label; nothing writes the label
// (UpdateCount does nothing).
#include "core/widgets/UI_Button.h"
#include "engine/ui/Text.h"

class UI_GuestCount : public UI_Button {
 public:
  engine::Handle<engine::ui::Text> _countTMP;

  template <class V>
  void Visit(V& v) {
    UI_Button::Visit(v);
    v("_countTMP", _countTMP);
  }

  void UpdateCount() {}
};
