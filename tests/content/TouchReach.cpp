#include "content/TouchReach.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"

namespace content_check {
namespace {

bool IsWithin(const engine::GameObject* object, const engine::GameObject* ancestor) {
  for (const engine::GameObject* g = object; g; g = g->parent())
    if (g == ancestor) return true;
  return false;
}

// A canvas group at or above the object shows it at alpha 0.
bool HiddenByGroup(const engine::GameObject& object) {
  for (const engine::GameObject* g = &object; g; g = g->parent()) {
    const auto* group = g->GetComponent<engine::ui::CanvasGroup>();
    if (!group || !group->IsActiveAndEnabled()) continue;
    if (group->alpha <= 0) return true;
    if (group->ignoreParentGroups) break;
  }
  return false;
}

// The scroll view the object is in, if any.
const engine::GameObject* ScrollViewOf(const engine::GameObject& object) {
  for (const engine::GameObject* g = object.parent(); g; g = g->parent())
    if (g->GetComponent<engine::ui::ScrollRect>()) return g;
  return nullptr;
}

bool Contains(const engine::Rect& r, engine::Vector2 p) {
  return p.x >= r.x && p.y >= r.y && p.x <= r.x + r.width && p.y <= r.y + r.height;
}

bool SameRect(const engine::Rect& a, const engine::Rect& b) {
  constexpr float kNear = 0.5f;
  return std::abs(a.x - b.x) < kNear && std::abs(a.y - b.y) < kNear && std::abs(a.width - b.width) < kNear &&
         std::abs(a.height - b.height) < kNear;
}

// The object's path from the layout's root ("Popup_Shop/Container/Btn_Close"), as a script presses it.
std::string PathIn(const engine::GameObject& object, const engine::GameObject& layout) {
  std::string path = object.name();
  for (const engine::GameObject* g = object.parent(); g && &object != &layout; g = g->parent()) {
    path = g->name() + "/" + path;
    if (g == &layout) break;
  }
  return path;
}

}  // namespace

void CheckTouchReach(engine::GameObject& layout, const std::string& label, Findings& findings) {
  for (engine::ui::Selectable* control : layout.GetComponentsInChildren<engine::ui::Selectable>()) {
    engine::GameObject* button = control->gameObject();
    if (!dynamic_cast<engine::ui::IPointerClickHandler*>(control) || !control->IsActiveAndEnabled() ||
        !button->activeInHierarchy() || !control->IsInteractable() || HiddenByGroup(*button))
      continue;
    engine::GameObject* owner = nullptr;
    engine::ui::FindHandler<engine::ui::IPointerClickHandler>(button, &owner);
    const engine::Rect rect = engine::ui::ScreenRectOf(*button);
    const engine::Vector2 centre = rect.center();
    // A cell outside its scroll view's rectangle comes in by scrolling.
    if (const engine::GameObject* view = ScrollViewOf(*button); view && !Contains(engine::ui::ScreenRectOf(*view), centre))
      continue;
    const bool onScreen = centre.x >= 0 && centre.y >= 0 && centre.x <= static_cast<float>(engine::Screen::width()) &&
                          centre.y <= static_cast<float>(engine::Screen::height());
    if (!onScreen) {
      findings.Add(kTouch, PathIn(*button, layout), label + ": its centre is off the screen");
      continue;
    }
    engine::GameObject* top = nullptr;
    for (const engine::ui::RaycastResult& hit : engine::ui::EventSystem::RaycastAll(centre))
      if (IsWithin(hit.gameObject, &layout)) {
        top = hit.gameObject;
        break;
      }
    if (!top) {
      findings.Add(kTouch, PathIn(*button, layout), label + ": no graphic takes a touch at its centre");
      continue;
    }
    engine::GameObject* topOwner = nullptr;
    engine::ui::FindHandler<engine::ui::IPointerClickHandler>(top, &topOwner);
    // Two buttons on one rectangle are alternatives: the popup's state shows one of them.
    if (topOwner && topOwner != owner && SameRect(engine::ui::ScreenRectOf(*topOwner), rect)) continue;
    if (topOwner != owner)
      findings.Add(kTouch, PathIn(*button, layout), label + ": " + PathIn(*top, layout) + " lies over its centre");
  }
}

}  // namespace content_check
