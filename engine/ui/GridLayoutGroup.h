#pragma once
// Layout groups: components that place the shown children of their object. GridLayoutGroup lays
// them out in cells of cellSize, spacing apart, constraintCount to a row (0: all in one row), rows
// going down, the whole block centred in the object's rectangle. The layout runs after the frame's
// updates and whenever SetLayout is called.
#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace engine::ui {

class LayoutGroup : public Component {
 public:
  void LateUpdate() override { SetLayout(); }
  virtual void SetLayout() = 0;
};

class GridLayoutGroup : public LayoutGroup {
 public:
  Vector2 cellSize{100, 100};
  Vector2 spacing{};
  int constraintCount = 0;

  template <class V>
  void Visit(V& v) {
    v("cellSize", cellSize);
    v("spacing", spacing);
    v("constraintCount", constraintCount);
  }

  void SetLayout() override;
};

}  // namespace engine::ui
