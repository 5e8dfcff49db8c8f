#pragma once
// Switches its canvas's own sorting on or off when created (_overrideSort).
#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"
#include "engine/ui/Canvas.h"

class UI_OverrideSorting : public engine::Component {
 public:
  bool _overrideSort = false;

  template <class V>
  void Visit(V& v) {
    v("_overrideSort", _overrideSort);
  }

  void Awake() override;

 private:
  engine::Handle<engine::ui::Canvas> _canvas;
};
