#pragma once
// A background square as wide as the screen.
#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

class BGScroller : public engine::Component {
 public:
  template <class V>
  void Visit(V&) {}

  void Awake() override;
  void Start() override;

 private:
  engine::Handle<engine::ui::RectTransform> _rect;
};
