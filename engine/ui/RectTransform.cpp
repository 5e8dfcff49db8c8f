/*
 * Turns anchors, pivot, size and scale into rectangles. FrameOf recurses up to the root canvas,
 * then composes offset and scale on the way back down. A frame's local rectangle serves rect(),
 * its mapped corners give CanvasRect, and ScreenRectOf multiplies those by the root's scale factor
 * to get pixels. Each query walks the parents afresh.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {
namespace {

// Local-to-canvas mapping of one object: canvas = offset + scale * local.
struct Frame {
  Vector2 offset{};
  Vector2 scale{1, 1};
  Rect local;  // the object's rectangle in its own local units

  Vector2 Apply(Vector2 p) const { return {offset.x + scale.x * p.x, offset.y + scale.y * p.y}; }
};

Frame ScreenFrame(float scaleFactor) {
  // The root area is the screen in canvas units: 1080 pixels at factor 2 are 540 units. A factor
  // of zero or less counts as 1, which avoids dividing by zero.
  const float sf = scaleFactor > 0 ? scaleFactor : 1.0f;
  Frame f;
  f.local = Rect(0, 0, static_cast<float>(Screen::width()) / sf, static_cast<float>(Screen::height()) / sf);
  return f;
}

float RootScaleFactor(const GameObject& go) {
  const Canvas* root = nullptr;
  for (const GameObject* g = &go; g; g = g->parent())
    if (const Canvas* c = g->GetComponent<Canvas>()) root = c;
  return root ? root->scaleFactor : 1.0f;
}

Frame FrameOf(const GameObject& go, float scaleFactor) {
  const Canvas* canvas = go.GetComponent<Canvas>();
  // A root canvas always fills the screen; the values in its own RectTransform are not used.
  if (canvas && canvas->isRootCanvas()) return ScreenFrame(scaleFactor);
  const Frame parent = go.parent() ? FrameOf(*go.parent(), scaleFactor) : ScreenFrame(scaleFactor);
  const RectTransform* rt = go.GetComponent<RectTransform>();
  // An object without a RectTransform is transparent to layout: its children resolve against its
  // parent's frame, and its own scale is left out.
  if (!rt) return parent;
  const Rect pr = parent.local;
  const Vector2 span = rt->anchorMax - rt->anchorMin;
  // With equal anchors the size is sizeDelta alone; stretched over a parent 400 wide, a sizeDelta
  // of -20 gives 380.
  const Vector2 size{pr.width * span.x + rt->sizeDelta.x, pr.height * span.y + rt->sizeDelta.y};
  // The pivot picks the point between the two anchors: anchors 0 and 1 with pivot 0.5 give the
  // parent's centre.
  const Vector2 anchorRef{pr.x + pr.width * (rt->anchorMin.x + span.x * rt->pivot.x),
                          pr.y + pr.height * (rt->anchorMin.y + span.y * rt->pivot.y)};
  const Vector2 pivotPos = anchorRef + rt->anchoredPosition;
  const Vector3 s = go.transform().localScale();
  Frame f;
  f.offset = parent.Apply(pivotPos);
  f.scale = {parent.scale.x * s.x, parent.scale.y * s.y};
  // Local zero lies at the pivot, so width 100 with pivot 0.5 runs from -50 to 50.
  f.local = Rect(-size.x * rt->pivot.x, -size.y * rt->pivot.y, size.x, size.y);
  return f;
}

Rect CanvasRectOf(const GameObject& go) {
  const Frame f = FrameOf(go, RootScaleFactor(go));
  return Rect::FromCorners(f.Apply(f.local.min()), f.Apply(f.local.max()));
}

}  // namespace

void RectTransform::StretchToParent() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  anchoredPosition = {};
  sizeDelta = {};
}

Rect RectTransform::rect() const { return FrameOf(*gameObject(), RootScaleFactor(*gameObject())).local; }

Rect RectTransform::CanvasRect() const { return CanvasRectOf(*gameObject()); }

Rect RectTransform::ScreenRect() const { return ScreenRectOf(*gameObject()); }

Rect ScreenRectOf(const GameObject& object) {
  // Uses the same fallback to 1 as ScreenFrame, so that the division there and the multiplication
  // here cancel out.
  const float sf = RootScaleFactor(object) > 0 ? RootScaleFactor(object) : 1.0f;
  const Rect r = CanvasRectOf(object);
  return {r.x * sf, r.y * sf, r.width * sf, r.height * sf};
}

}  // namespace engine::ui
