#include "app/town/GuideFollower.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "app/town/ScreenCheck.h"
#include "app/town/WorldTap.h"
#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UITree.h"
#include "missions/TutorialManager.h"
#include "remodeling/fever/Box_RemodelingBalloon.h"
#include "remodeling/fever/Popup_Remodeling_Fever.h"
#include "missions/attendance/Popup_OpenContent.h"
#include "missions/guides/HighlightArea.h"
#include "missions/guides/TouchGuide.h"
#include "missions/guides/UI_DragGuide.h"
#include "missions/guides/UI_TouchGuide.h"
#include "missions/popups/Popup_Tutorial_FindPocket.h"
#include "state/GameManager.h"
#include "world/DialogManager.h"
#include "world/dialog/DialogPanel.h"

namespace town {
namespace {

// The first shown, interactable button below object (depth first).
engine::GameObject* FirstButtonBelow(engine::GameObject& object) {
  for (std::size_t i = 0; i < object.childCount(); ++i) {
    engine::GameObject* child = object.child(i);
    if (!child || !child->activeInHierarchy()) continue;
    if (auto* button = child->GetComponent<engine::ui::Button>(); button && button->interactable) return child;
    if (engine::GameObject* inner = FirstButtonBelow(*child)) return inner;
  }
  return nullptr;
}

// The lessons' touch guide layer, active: the one found last while it stays so, else searched for.
engine::GameObject* TouchGuideLayer() {
  static engine::Handle<engine::GameObject> kept;
  if (engine::GameObject* layer = kept.Get();
      layer && layer->activeInHierarchy() && layer->name() == TutorialManager::kTouchGuideName)
    return layer;
  engine::GameObject* found = engine::GameObject::FindGlobal(TutorialManager::kTouchGuideName);
  kept = found;
  return found;
}

engine::GameObject* GuidedTarget() {
  auto* layer = TouchGuideLayer();
  UI_TouchGuide* guides = layer ? layer->GetComponent<UI_TouchGuide>() : nullptr;
  if (!guides) return nullptr;
  for (const auto& handle : guides->Guides()) {
    TouchGuide* guide = handle.Get();
    if (!guide || !guide->gameObject()->activeInHierarchy()) continue;
    engine::GameObject* target = guide->Target();
    if (target && target->activeInHierarchy()) return target;
  }
  return nullptr;
}

UI_DragGuide* ShownDragGuide() {
  auto* object = engine::GameObject::FindGlobal(TutorialManager::kDragGuideName);
  UI_DragGuide* guide = object ? object->GetComponent<UI_DragGuide>() : nullptr;
  return guide && guide->gameObject()->activeInHierarchy() && guide->IsShown() ? guide : nullptr;
}

// What the highlight shows, while it shows one object.
engine::GameObject* HighlightedTarget() {
  HighlightArea* area = Managers::Tutorial().HighlightArea.Get();
  if (!area || !area->IsShown()) return nullptr;
  engine::GameObject* target = area->Target();
  return target && target->activeInHierarchy() ? target : nullptr;
}

bool OnScreen(engine::Vector2 p) {
  return p.x >= 0 && p.y >= 0 && p.x <= static_cast<float>(engine::Screen::width()) &&
         p.y <= static_cast<float>(engine::Screen::height());
}


// Where a finger touches an object: a screen control's centre, a world object's through the camera.
engine::Vector2 TouchPointOf(const engine::GameObject& object) {
  if (object.GetComponent<engine::ui::RectTransform>()) return engine::ui::ScreenRectOf(object).center();
  return ScreenCentreOf(object);
}

// A touch at a screen point where a control takes it: what took it, or empty.
std::string TouchControlAt(engine::Vector2 point) {
  if (!OnScreen(point)) return {};
  engine::GameObject* hit = engine::ui::EventSystem::TopmostAt(point);
  if (!hit || !engine::ui::FindHandler<engine::ui::IPointerClickHandler>(hit)) return {};
  const std::string path = engine::ui::PathOf(*hit);
  engine::TouchInjector::Tap(point);
  return path;
}

// The shown control of the canvas the target is on that stands at the target's world position: a
// guide on a world canvas's spot points at the control placed there.
engine::GameObject* CanvasControlAt(engine::GameObject& target) {
  engine::GameObject* canvas = nullptr;
  for (engine::GameObject* g = &target; g; g = g->parent())
    if (g->GetComponent<engine::ui::Canvas>()) canvas = g;
  if (!canvas) return nullptr;
  static constexpr float kNear = 0.25f;
  const engine::Vector3 at = target.transform().position();
  for (engine::ui::Button* button : canvas->GetComponentsInChildren<engine::ui::Button>(false)) {
    engine::GameObject* control = button->gameObject();
    if (!button->interactable || !control->activeInHierarchy() || control == &target) continue;
    const engine::Vector3 p = control->transform().position();
    if (std::abs(p.x - at.x) <= kNear && std::abs(p.y - at.y) <= kNear) return control;
  }
  return nullptr;
}

bool IsWithin(const engine::GameObject* object, const engine::GameObject* ancestor) {
  for (const engine::GameObject* g = object; g; g = g->parent())
    if (g == ancestor) return true;
  return false;
}

// Whether a component of the object acts on a touch held down (not a plain button's press).
bool TakesHold(const engine::GameObject& object) {
  for (const auto& c : object.components())
    if (dynamic_cast<const engine::ui::IPointerDownHandler*>(c.get()) && !dynamic_cast<const engine::ui::Selectable*>(c.get()))
      return true;
  return false;
}

// In the fever, once the guided balloon broke, a balloon on the screen that takes a touch is touched.
std::string PopBalloon() {
  if (!Managers::UI().IsPopupVisible("Remodeling_Fever")) return {};
  auto* object = engine::GameObject::FindGlobal("Popup_Remodeling_Fever");
  auto* fever = object ? object->GetComponent<Popup_Remodeling_Fever>() : nullptr;
  // The first break is the guided one.
  if (!fever || fever->BalloonCount() < 1) return {};
  for (Box_RemodelingBalloon* balloon : fever->BalloonLists()) {
    if (!balloon || balloon->IsBreak() || !balloon->gameObject()->activeInHierarchy()) continue;
    engine::GameObject* layer = balloon->_touchLayer;
    if (!layer || !layer->activeInHierarchy() || !OnScreen(engine::ui::ScreenRectOf(*layer).center())) continue;
    if (engine::ui::Press(engine::ui::PathOf(*layer))) return "follow: popped " + balloon->gameObject()->name();
  }
  return {};
}

// The shown popup an object is part of, or null.
engine::GameObject* PopupOf(engine::GameObject* object) {
  PopupFacility& popups = Managers::UI().Popups();
  for (engine::GameObject* g = object; g; g = g->parent())
    if (g->name().rfind("Popup_", 0) == 0 && popups.IsVisible(g)) return g;
  return nullptr;
}

// A lesson's popup that closes at a touch once its touch shows: OpenContent after its lock broke,
// the reward popup once its touch button shows; in a lesson also the device guide.
std::string CloseTouchPopup(bool inLesson) {
  UIManager& ui = Managers::UI();
  // The device guide a lesson's reload shows: its one button.
  if (inLesson && ui.IsPopupVisible("GuideDeviceChange") && engine::ui::Press("Popup_GuideDeviceChange/Container/Btn_Confirm"))
    return "follow: confirmed Popup_GuideDeviceChange";
  if (ui.IsPopupVisible("OpenContent")) {
    auto* object = engine::GameObject::FindGlobal("Popup_OpenContent");
    auto* popup = object ? object->GetComponent<Popup_OpenContent>() : nullptr;
    if (popup && popup->IsHidable() && engine::ui::Press("Popup_OpenContent/Container/Btn_Tap"))
      return "follow: touched to close Popup_OpenContent";
  }
  if (ui.IsPopupVisible("MailReward") && engine::ui::Press("Popup_MailReward/Container/Btn_Touch"))
    return "follow: touched to close Popup_MailReward";
  return {};
}

// The topmost inactive object from the target up: itself, or the parent that hides it.
const engine::GameObject* HiddenBy(const engine::GameObject& target) {
  const engine::GameObject* hider = nullptr;
  for (const engine::GameObject* g = &target; g; g = g->parent())
    if (!g->activeSelf()) hider = g;
  return hider;
}

}  // namespace

std::string GuideCheck::Find(const std::string& kind, const std::string& path, const std::string& what) {
  if (!_seen.insert({kind, path}).second) return {};
  _findings.push_back(fmt::format("guide: {} \"{}\": {}", kind, path, what));
  return _findings.back();
}

std::vector<std::string> GuideCheck::Frame(double delta) {
  std::vector<std::string> out;
  auto* layer = TouchGuideLayer();
  UI_TouchGuide* guides = layer ? layer->GetComponent<UI_TouchGuide>() : nullptr;
  std::vector<Watch> kept;
  if (guides)
    for (const auto& handle : guides->Guides()) {
      TouchGuide* guide = handle.Get();
      if (!guide || !guide->gameObject()->activeInHierarchy()) continue;
      engine::GameObject* target = guide->Target();
      // The same guide on the same target goes on being watched; set on another, it starts anew.
      const auto was = std::find_if(_watches.begin(), _watches.end(), [guide](const Watch& w) { return w.guide.Get() == guide; });
      Watch watch;
      if (was != _watches.end() && was->target.Get() == target) {
        watch = *was;
      } else {
        watch.guide = guide;
        watch.target = target;
      }
      if (target) watch.path = engine::ui::PathOf(*target);
      std::string kind;
      std::string what;
      if (!target) {
        kind = "missing";
        what = "since it was removed";
      } else if (const engine::GameObject* hider = HiddenBy(*target)) {
        kind = "hidden";
        what = hider == target ? "while it is inactive" : "while " + engine::ui::PathOf(*hider) + " above it is inactive";
      } else if (auto* control = target->GetComponent<engine::ui::Selectable>(); control && !control->IsInteractable()) {
        kind = "not interactable";
        what = "while it takes no touch";
      }
      if (kind != watch.kind) {
        watch.kind = kind;
        watch.seconds = 0;
      } else if (!kind.empty()) {
        watch.seconds += delta;
      }
      if (!kind.empty() && watch.seconds + 1e-9 >= kStuckSeconds)
        if (std::string line = Find(kind, watch.path.empty() ? "(unknown)" : watch.path,
                                    fmt::format("a guide has pointed at it for {} s {}", kStuckSeconds, what));
            !line.empty())
          out.push_back(std::move(line));
      kept.push_back(std::move(watch));
    }
  _watches = std::move(kept);
  // A guide drawn under what it points at, as the screen check finds it.
  if (layer) {
    engine::GameObject* root = layer;
    while (root->parent()) root = root->parent();
    for (const ScreenFinding& f : CheckGuides(*root))
      if (std::string line = Find("under", f.path, f.what); !line.empty()) out.push_back(std::move(line));
  }
  return out;
}

std::vector<std::string> GuideCheck::Touched(const engine::GameObject& target, std::size_t progress) {
  const std::string path = engine::ui::PathOf(target);
  if (path != _touchedPath || progress != _touchedProgress) {
    _touchedPath = path;
    _touchedProgress = progress;
    _touches = 0;
  }
  if (++_touches < kIdleTouches) return {};
  std::string line = Find("done", path,
                          fmt::format("touched {} times while a guide pointed at it, and the lesson did not move on", _touches));
  if (line.empty()) return {};
  return {std::move(line)};
}

std::size_t GuideFollower::Progress() {
  const std::vector<std::string>& trace = Managers::Tutorial().Trace();
  if (_traceRead > trace.size()) _traceRead = 0;  // the trace was cleared
  // A key deleted that was not there changed nothing.
  for (; _traceRead < trace.size(); ++_traceRead)
    if (!trace[_traceRead].ends_with(" (absent)")) ++_progress;
  return _progress;
}

void GuideFollower::Touched(const engine::GameObject& target) {
  for (std::string& line : _check.Touched(target, Progress())) _newFindings.push_back(std::move(line));
}

std::string GuideFollower::Frame(double delta) {
  if (Managers::Instance())
    for (std::string& line : _check.Frame(delta)) _newFindings.push_back(std::move(line));
  if (_drag.Running()) {
    _drag.Frame();
    if (!_drag.Running()) _wait = kActSeconds;
    return {};
  }
  _wait -= delta;
  if (_wait > 0 || !Managers::Instance()) return {};
  std::string done = Act(delta);
  if (!done.empty()) {
    _wait = kActSeconds;
    _idle = 0;
  }
  return done;
}

std::string GuideFollower::Touch(engine::GameObject& target, const std::string& where, bool* reached) {
  // What the finger met: the target (or what takes its touch), unless a popup over it was closed.
  auto met = [reached](std::string done) {
    if (reached) *reached = true;
    return done;
  };
  if (target.GetComponent<engine::ui::RectTransform>()) {
    // A control that acts while it is held (a touch down, then up a frame later) gets a real tap.
    if (TakesHold(target)) {
      const engine::Vector2 centre = engine::ui::ScreenRectOf(target).center();
      if (IsWithin(engine::ui::EventSystem::TopmostAt(centre), &target)) {
        engine::TouchInjector::Tap(centre);
        return met("follow: tapped " + engine::ui::PathOf(target) + where);
      }
    }
    const engine::ui::PressResult pressed = engine::ui::Press(engine::ui::PathOf(target));
    if (pressed) return met("follow: pressed " + engine::ui::PathOf(target) + where);
    // A guide on a panel: the control inside it that takes the touch.
    if (pressed.status == engine::ui::PressResult::Status::NoHandler)
      if (engine::GameObject* inner = FirstButtonBelow(target); inner && engine::ui::Press(engine::ui::PathOf(*inner)))
        return met("follow: pressed " + engine::ui::PathOf(*inner) + where);
    // Under another popup: that one is closed first, to reach what is shown.
    if (pressed.status == engine::ui::PressResult::Status::Blocked)
      if (engine::GameObject* over = PopupOf(engine::ui::FindUIObject(pressed.detail)); over && over != PopupOf(&target))
        if (engine::ui::Press(engine::ui::PathOf(*over) + "/Container/Btn_Close"))
          return "follow: closed " + over->name() + ", which covers " + engine::ui::PathOf(target) + where;
    return {};
  }
  if (engine::GameObject* control = CanvasControlAt(target); control && engine::ui::Press(engine::ui::PathOf(*control)))
    return met("follow: pressed " + engine::ui::PathOf(*control) + " at " + engine::ui::PathOf(target) + where);
  if (!engine::Camera::main()) return {};
  if (TapWorld(target, true)) return met("follow: tapped " + engine::ui::PathOf(target) + where);
  // Covered on the screen where the guide points: the control there takes the touch.
  if (std::string took = TouchControlAt(ScreenCentreOf(target)); !took.empty())
    return met("follow: touched " + took + " over " + engine::ui::PathOf(target) + where);
  return {};
}

std::string GuideFollower::Act(double delta) {
  if (Managers::Game().IsTouchBlock()) return {};
  UIManager& ui = Managers::UI();
  if (ui.IsPopupVisible(Popup_Tutorial_FindPocket::kName)) {
    std::string path = "Popup_";
    path += Popup_Tutorial_FindPocket::kName;
    auto* popup = engine::GameObject::FindGlobal(path);
    const std::string close = path + "/Container/Btn_Close";
    auto* pocket = popup ? popup->GetComponent<Popup_Tutorial_FindPocket>() : nullptr;
    if (pocket && pocket->IsClosable() && engine::ui::Press(close)) return "follow: closed the pocket popup";
    return {};
  }
  // A dialogue waiting for a tap; while its choices show, taps on it are ignored and a guide leads on.
  if (DialogPanel* panel = Managers::Dialog().Panel.Get(); panel && !Managers::Dialog().IsButtonEnabled()) {
    engine::GameObject* touch = panel->_touchPanel.Get();
    if (touch && touch->activeInHierarchy() && engine::ui::Press(engine::ui::PathOf(*touch)))
      return "follow: continued the dialogue";
  }
  const bool inLesson = Managers::Tutorial().IsTutorial;
  PopupFacility& popups = ui.Popups();
  if (inLesson) {
    for (engine::GameObject* popup : popups.VisiblePopups())
      if (std::none_of(_lessonPopups.begin(), _lessonPopups.end(), [popup](const auto& h) { return h.Get() == popup; }))
        _lessonPopups.emplace_back(popup);
  } else {
    // Once a lesson ends, the popups it opened and left open are closed as well.
    std::erase_if(_lessonPopups, [&popups](const auto& h) { return !h.Get() || !popups.IsVisible(h.Get()); });
    if (_lessonPopups.empty()) return {};
  }
  if (std::string closed = CloseTouchPopup(inLesson); !closed.empty()) return closed;
  if (inLesson) {
    // A guide that points where no touch reaches yet is waited for.
    if (engine::GameObject* target = GuidedTarget()) {
      bool reached = false;
      std::string done = Touch(*target, "", &reached);
      if (reached) Touched(*target);
      return done;
    }
    if (UI_DragGuide* guide = ShownDragGuide(); guide && engine::Camera::main()) {
      engine::GameObject* from = guide->StartObject();
      engine::GameObject* to = guide->EndObject();
      _drag.Start(from ? TouchPointOf(*from) : ScreenOf(guide->StartPos()), to ? TouchPointOf(*to) : ScreenOf(guide->EndPos()),
                  kDragSeconds, delta);
      return fmt::format("follow: dragged from ({:.0f}, {:.0f}) to ({:.0f}, {:.0f}) as the drag guide shows", _drag.from().x,
                         _drag.from().y, _drag.to().x, _drag.to().y);
    }
    if (engine::GameObject* target = HighlightedTarget())
      if (std::string touched = Touch(*target, " in the highlight"); !touched.empty()) return touched;
    if (std::string popped = PopBalloon(); !popped.empty()) return popped;
  }
  // Nothing shown for a while: a popup is closed, as a player closes what points nowhere (the last
  // shown in a lesson; after it, the last the lesson left open).
  _idle += delta;
  if (_idle < kIdleSeconds) return {};
  engine::GameObject* popup = inLesson ? popups.LastShown() : _lessonPopups.back().Get();
  if (!popup || !popups.IsVisible(popup)) return {};
  if (engine::ui::Press(engine::ui::PathOf(*popup) + "/Container/Btn_Close")) return "follow: closed " + popup->name() + ", where nothing else shows";
  return {};
}

}  // namespace town
