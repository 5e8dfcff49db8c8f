#pragma once
// Hit-testing of the UI and the pointer events made from touches.
//
// A touch hits every graphic whose rectangle contains it (see Graphic::Raycast) under a root canvas
// that has a GraphicRaycaster (a root canvas without one, or with a disabled one, takes no touches;
// canvases nested in it go by its raycaster). Hits are ordered
// top first: by the effective sorting order of their canvas, then by drawing order (later in the
// hierarchy is drawn later, so on top). Only the topmost hit receives the pointer: its first
// handler on itself or a parent takes the event, so a full-screen raycast image above a control
// (a touch block, a popup's backdrop) swallows presses meant for it. A scroll view (ScrollRect)
// and a paged view (PageSnapView) clip: what lies below them takes a touch only inside the view's
// own rectangle.
//
// Per touch: Began calls OnPointerDown; a move beyond the drag threshold begins a drag on the
// first drag handler (which then takes OnDrag, OnEndDrag) and cancels the click; Ended calls
// OnPointerUp and, when no drag began and the release hits the same click handler, OnPointerClick.
// Touches are processed right after the frame's input is applied, before the components' Update.
#include <vector>

#include "engine/camera/Rect.h"
#include "engine/math/Vector.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class Graphic;

struct RaycastResult {
  GameObject* gameObject = nullptr;
  Graphic* graphic = nullptr;
  int sortingOrder = 0;
  int depth = 0;  // drawing order over the loaded scenes
};

class EventSystem {
 public:
  // Installs the pointer processing for this host (canvases call it when they wake).
  static void Ensure();
  // Every graphic hit at the screen point, topmost first.
  static std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);
  // The topmost hit object, or null.
  static GameObject* TopmostAt(Vector2 screenPoint);
  // Whether the first touch (or the last pointer position) is over any UI graphic.
  static bool IsPointerOverGameObject();

  // Movement in pixels before a press becomes a drag (10 unless set).
  static float pixelDragThreshold();
  static void SetPixelDragThreshold(float pixels);

  // A complete press (down, up, click) of the topmost hit at the point, at once; returns the
  // object whose click handler took it, or null.
  static GameObject* PressAt(Vector2 screenPoint);
};

// The UI's touchable graphics as they stand, walked once, for hit tests at many points while
// nothing changes (a probe of where a finger could go): TopmostAt gives what
// EventSystem::TopmostAt would at that moment.
class RaycastSnapshot {
 public:
  RaycastSnapshot();
  GameObject* TopmostAt(Vector2 screenPoint) const;

  // What a walk keeps: the objects that can be hit, each under its innermost clipping view.
  struct Parts {
    struct Hit {
      RaycastResult result;
      Rect rect;
      int clip = -1;
    };
    struct Clip {
      Rect view;
      int parent = -1;
    };
    std::vector<Hit> hits;
    std::vector<Clip> clips;
  };

 private:
  Parts parts_;
};

// The first enabled component implementing I on the object or its parents; owner receives its object.
template <class I>
I* FindHandler(GameObject* object, GameObject** owner = nullptr);

}  // namespace engine::ui

#include "engine/core/GameObject.h"

namespace engine::ui {
template <class I>
I* FindHandler(GameObject* object, GameObject** owner) {
  for (GameObject* g = object; g; g = g->parent()) {
    for (const auto& c : g->components()) {
      if (!c->IsActiveAndEnabled()) continue;
      if (I* h = ComponentCast<I>(c.get())) {
        if (owner) *owner = g;
        return h;
      }
    }
  }
  if (owner) *owner = nullptr;
  return nullptr;
}
}  // namespace engine::ui
