#include "engine/ui/TouchReach.h"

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

// The scroll view or paged view the object is in, if any.
const GameObject* ScrollViewOf(const GameObject& object) {
  for (const GameObject* g = object.parent(); g; g = g->parent())
    if (g->GetComponent<ScrollRect>() || g->GetComponent<PageSnapView>()) return g;
  return nullptr;
}

bool Contains(const Rect& r, Vector2 p) { return p.x >= r.x && p.y >= r.y && p.x <= r.x + r.width && p.y <= r.y + r.height; }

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
    // A cell outside its scroll view's rectangle comes in by scrolling (a page by paging).
    if (const GameObject* view = ScrollViewOf(*button); view && !Contains(ScreenRectOf(*view), centre)) continue;
    const bool onScreen = centre.x >= 0 && centre.y >= 0 && centre.x <= static_cast<float>(Screen::width()) &&
                          centre.y <= static_cast<float>(Screen::height());
    if (!onScreen) {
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
