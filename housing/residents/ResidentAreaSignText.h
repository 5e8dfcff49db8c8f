#pragma once
// The resident sign's count of applicants waiting in slots, refreshed when created and on every
// slot change while enabled.
#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"
#include "engine/ui/Text.h"

class ResidentAreaSignText : public engine::Component {
 public:
  engine::Handle<engine::ui::Text> _text;

  template <class V>
  void Visit(V& v) {
    v("_text", _text);
  }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Refresh();
};
