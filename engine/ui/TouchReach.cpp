#include "engine/ui/TouchReach.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PageSnapView.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UITree.h"

namespace engine::ui {
namespace {

bool IsWithin(const GameObject* object, const GameObject* ancestor) {
  for (const GameObject* g = object; g; g = g->parent())
    if (g == ancestor) return true;
  return false;
}

// A canvas group at or above the object shows it at alpha 0.
bool HiddenByGroup(const GameObject& object) {
  for (const GameObject* g = &object; g; g = g->parent()) {
    const auto* group = g->GetComponent<CanvasGroup>();
    if (!group || !group->IsActiveAndEnabled()) continue;
    if (group->alpha <= 0) return true;
    if (group->ignoreParentGroups) break;
  }
  return false;
}

bool Contains(const Rect& r, Vector2 p) { return p.x >= r.x && p.y >= r.y && p.x <= r.x + r.width && p.y <= r.y + r.height; }

// The switched-on scroll view or paged view the object is in (the nearest), as the hit test clips by it.
GameObject* ClippingViewOf(const GameObject& object) {
  for (GameObject* g = object.parent(); g; g = g->parent()) {
    const auto* scroll = g->GetComponent<ScrollRect>();
    const auto* paged = g->GetComponent<PageSnapView>();
    if ((scroll && scroll->enabled()) || (paged && paged->enabled())) return g;
  }
  return nullptr;
}

// The child of ancestor that object is in (object itself when it is one), or null.
const GameObject* ChildOnTheWay(const GameObject& object, const GameObject& ancestor) {
  for (const GameObject* g = &object; g; g = g->parent())
    if (g->parent() == &ancestor) return g;
  return nullptr;
}

// How far a scroll axis lets a point at p move so that it lands in [lo, hi]: the shift that brings
// it to the middle of the span as far as [minShift, maxShift] allows; false when none lands it inside.
bool AxisShift(float p, float lo, float hi, float minShift, float maxShift, float& shift) {
  const float wanted = (lo + hi) / 2 - p;
  shift = std::clamp(wanted, minShift, maxShift);
  const float landed = p + shift;
  return landed >= lo - 0.01f && landed <= hi + 0.01f;
}

bool SameRect(const Rect& a, const Rect& b) {
  constexpr float kNear = 0.5f;
  return std::abs(a.x - b.x) < kNear && std::abs(a.y - b.y) < kNear && std::abs(a.width - b.width) < kNear &&
         std::abs(a.height - b.height) < kNear;
}

// Copies of one control: siblings of one name.
bool Copies(const GameObject& a, const GameObject& b) { return a.parent() == b.parent() && a.name() == b.name(); }

// The control has graphics and none of them takes touches: it is switched off on purpose (a
// lesson leaves one control to take).
bool SwitchedOff(const GameObject& control) {
  bool any = false;
  for (const Graphic* g : control.GetComponentsInChildren<Graphic>()) {
    any = true;
    if (g->raycastTarget) return false;
  }
  return any;
}

}  // namespace

bool OnScreen(Vector2 p) {
  return p.x >= 0 && p.y >= 0 && p.x <= static_cast<float>(Screen::width()) && p.y <= static_cast<float>(Screen::height());
}

ViewReach ViewReachOf(const GameObject& control) {
  ViewReach reach;
  GameObject* view = ClippingViewOf(control);
  if (!view) return reach;
  reach.view = view;
  const Rect viewRect = ScreenRectOf(*view);
  const Vector2 centre = ScreenRectOf(control).center();
  if (Contains(viewRect, centre)) {
    reach.kind = ViewReach::Kind::Inside;
    return reach;
  }
  reach.kind = ViewReach::Kind::Never;
  if (const auto* scroll = view->GetComponent<ScrollRect>(); scroll && scroll->enabled()) {
    // The content moves between its resting place and the far end of its range: it reaches past
    // the view by the difference of their sizes, along the axes the view scrolls.
    const RectTransform* content = scroll->content.Get();
    if (!content || !IsWithin(&control, content->gameObject())) return reach;
    const Rect r = content->ScreenRect();
    const Rect cr = content->CanvasRect();
    const float unit = r.width > 0 ? cr.width / r.width : 1.0f;
    const Vector2 range{std::max(0.0f, r.width - viewRect.width), std::max(0.0f, r.height - viewRect.height)};
    // The content's anchored position runs from -range.x to 0 across and from 0 to range.y down the
    // list (in its own units); what is left of that range from where it stands now, in pixels.
    const Vector2 at = content->anchoredPosition;
    const float minX = scroll->horizontal ? -range.x - at.x / unit : 0;
    const float maxX = scroll->horizontal ? -at.x / unit : 0;
    const float minY = scroll->vertical ? -at.y / unit : 0;
    const float maxY = scroll->vertical ? range.y - at.y / unit : 0;
    Vector2 shift;
    if (AxisShift(centre.x, viewRect.x, viewRect.x + viewRect.width, std::min(minX, maxX), std::max(minX, maxX), shift.x) &&
        AxisShift(centre.y, viewRect.y, viewRect.y + viewRect.height, std::min(minY, maxY), std::max(minY, maxY), shift.y)) {
      reach.kind = ViewReach::Kind::ScrollsIn;
      reach.shift = shift;
    }
    return reach;
  }
  const auto* paged = view->GetComponent<PageSnapView>();
  const RectTransform* content = paged ? paged->content.Get() : nullptr;
  const GameObject* page = content ? ChildOnTheWay(control, *content->gameObject()) : nullptr;
  if (!page || !page->activeSelf()) return reach;
  // Paging lays the page where the current one stands, inside the view.
  const Rect pageRect = ScreenRectOf(*page);
  const Vector2 shift{viewRect.center().x - pageRect.center().x, 0};
  if (Contains(viewRect, centre + shift)) {
    reach.kind = ViewReach::Kind::PagesIn;
    reach.shift = shift;
  }
  return reach;
}

std::string PathInLayout(const GameObject& object, const GameObject& layout) {
  if (&object == &layout) return object.name();
  std::string path = PathStep(object);
  for (const GameObject* g = object.parent(); g; g = g->parent()) {
    if (g == &layout) return g->name() + "/" + path;
    path = PathStep(*g) + "/" + path;
  }
  return path;
}

std::vector<UnreachableControl> FindUnreachableControls(GameObject& layout, const CoverRule& outsideCovers) {
  std::vector<UnreachableControl> found;
  for (Selectable* control : layout.GetComponentsInChildren<Selectable>()) {
    GameObject* button = control->gameObject();
    if (!dynamic_cast<IPointerClickHandler*>(control) || !control->IsActiveAndEnabled() || !button->activeInHierarchy() ||
        !control->IsInteractable() || HiddenByGroup(*button) || SwitchedOff(*button))
      continue;
    auto add = [&](std::string why) { found.push_back({button, PathInLayout(*button, layout), std::move(why)}); };
    GameObject* owner = nullptr;
    FindHandler<IPointerClickHandler>(button, &owner);
    const Rect rect = ScreenRectOf(*button);
    const Vector2 centre = rect.center();
    // A cell outside its scroll view's rectangle comes in by scrolling (a page by paging) when the
    // view can bring it in.
    const ViewReach reach = ViewReachOf(*button);
    if (reach.kind == ViewReach::Kind::ScrollsIn || reach.kind == ViewReach::Kind::PagesIn) continue;
    if (reach.kind == ViewReach::Kind::Never) {
      add("it lies outside its view " + PathInLayout(*reach.view, layout) + ", which cannot scroll it in");
      continue;
    }
    if (!OnScreen(centre)) {
      add("its centre is off the screen");
      continue;
    }
    GameObject* top = nullptr;
    bool covered = false;
    for (const RaycastResult& hit : EventSystem::RaycastAll(centre)) {
      if (IsWithin(hit.gameObject, &layout)) {
        top = hit.gameObject;
        break;
      }
      if (outsideCovers && outsideCovers(hit)) {
        add(PathOf(*hit.gameObject) + " lies over its centre");
        covered = true;
        break;
      }
    }
    if (covered) continue;
    if (!top) {
      add("no graphic takes a touch at its centre");
      continue;
    }
    GameObject* topOwner = nullptr;
    FindHandler<IPointerClickHandler>(top, &topOwner);
    // Two controls on one rectangle are alternatives (the layout's state shows one of them), but
    // for copies of one control (same-named siblings, a list's cells) stacked on one another.
    if (topOwner && topOwner != owner && SameRect(ScreenRectOf(*topOwner), rect) && !Copies(*topOwner, *owner)) continue;
    if (topOwner != owner) add(PathInLayout(*top, layout) + " lies over its centre");
  }
  return found;
}

}  // namespace engine::ui
