#pragma once
// A clock widget: the device clock's hour and minute in two labels, refreshed every fixed step.
#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"
#include "engine/ui/Text.h"

class DataTimeNow : public engine::Component {
 public:
  void FixedUpdate() override;
  template <class V>
  void Visit(V& v) {
    v("mTxt_HH", mTxt_HH);
    v("mTxt_mm", mTxt_mm);
  }

  engine::Handle<engine::ui::Text> mTxt_HH;
  engine::Handle<engine::ui::Text> mTxt_mm;
};
