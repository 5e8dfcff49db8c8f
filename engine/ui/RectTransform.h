#pragma once
// The rectangle of a UI object inside its parent: anchors (0..1 of the parent), the anchored
// position of the pivot, the size delta and the pivot, with the object's local scale applied about
// the pivot. Rectangles are computed in canvas units (origin at the lower-left corner of the root
// canvas, which spans the screen divided by its scale factor) and in screen pixels. An object
// without a RectTransform inside a canvas passes its parent's rectangle on unchanged.
#include "engine/camera/Rect.h"
#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace engine::ui {

class RectTransform : public Component {
 public:
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 anchoredPosition{};
  Vector2 sizeDelta{100, 100};
  Vector2 pivot{0.5f, 0.5f};

  template <class V>
  void Visit(V& v) {
    v("anchorMin", anchorMin);
    v("anchorMax", anchorMax);
    v("anchoredPosition", anchoredPosition);
    v("sizeDelta", sizeDelta);
    v("pivot", pivot);
  }

  // Anchors over the whole parent, no offsets.
  void StretchToParent();
  // The unscaled rectangle relative to the pivot (as the engine's rect).
  Rect rect() const;
  // The rectangle in root-canvas units, scales of this object and its parents applied.
  Rect CanvasRect() const;
  // The same in screen pixels.
  Rect ScreenRect() const;
  Vector2 ScreenCenter() const { return ScreenRect().center(); }
};

// The rectangle of any object inside a canvas (see RectTransform), in screen pixels.
Rect ScreenRectOf(const GameObject& object);

}  // namespace engine::ui
