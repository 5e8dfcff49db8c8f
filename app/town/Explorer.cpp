#include "app/town/Explorer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string_view>

#include "app/town/PlayRunner.h"
#include "app/town/RunReport.h"
#include "app/town/ScreenCheck.h"
#include "app/town/WorldTap.h"
#include "core/Managers.h"
#include "core/SceneManagerEx.h"
#include "core/SceneType.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "core/transitions/TransitionBase.h"
#include "core/transitions/TransitionController.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/host/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Store.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/TouchReach.h"
#include "engine/ui/UITree.h"
#include "server/BootSettings.h"
#include "server/LoadingController.h"
#include "state/GameManager.h"
#include "world/touch/ITouchable.h"

namespace town {
namespace {

using engine::GameObject;
using engine::Vector2;
using Reach = engine::ui::ViewReach::Kind;

// A popup's way out, the buttons that answer a popup whose close button and back key do not close
// it, the words of a scene's controls that lead out of it, and the answers of the question they ask.
constexpr const char* kCloseName = "Btn_Close";
constexpr const char* kAnswers[] = {"Btn_Confirm", "Btn_Ok", "Btn_Touch", "Btn_Cancel", "Btn_Exit", "Btn_Back", "Btn_No", "Btn_Later"};
constexpr const char* kSceneExits[] = {"Exit", "Return", "Home", "UI_PlayerHouseButton"};
constexpr const char* kLeaveAnswers[] = {"Btn_Exit", "Btn_Move", "Btn_Confirm", "Btn_Ok", "Btn_Yes"};
// The device's back key, pressed on a screen with no popup (the town asks whether to quit).
constexpr const char* kBackKey = "the back key";
// A tap on a world object (a host, a station, a resident, a balloon): "tap " and its path.
constexpr std::string_view kTapPrefix = "tap ";
// The most drags that pan the camera to a world object, and the farthest a finger moves in one
// (a share of the screen's smaller side).
constexpr int kPanDrags = 5;
constexpr float kPanReach = 0.4f;

// A press settles for at least a second (a popup opens a moment after its button's punch), and
// longer while a popup shows or hides, a scene loads or touches are blocked.
constexpr double kSettleAtLeast = 1.0;
constexpr double kSettleAtMost = 10.0;
constexpr double kSettleStep = 0.25;
// The panel a dialogue takes its taps on, and the most lines read.
constexpr const char* kDialoguePanel = "Canvas - Dialog Panel/Touch Panel";
constexpr int kDialogueLines = 40;
// Rounds of a scene's controls tried on the way out of it, and popups answered after each.
constexpr int kLeaveRounds = 2;
constexpr int kLeaveAnswersDeep = 4;
// Seconds a popup nothing closes is given to close by itself (a purchase's thanks), and how many
// times the ways out are tried.
constexpr double kSelfCloseWait = 5.0;
constexpr int kCloseRounds = 4;
// Seconds the town is given before the first press.
constexpr double kStartSettle = 3.0;
// Frames a finger takes to drag a list.
constexpr int kDragMoves = 12;
// A drag moves the list only once the finger is this far from where it went down.
constexpr float kPastThreshold = 12.0f;
// The presses that set a screen up that it keeps (Screen::settings).
constexpr std::size_t kSettingsKept = 4;
// The most drags or swipes that bring one control into its view.
constexpr int kScrollAttempts = 6;

bool IsPopupScreen(const std::string& name) { return name.rfind("Popup_", 0) == 0; }

std::vector<std::string> OpenPopups() {
  return Managers::Instance() ? Managers::UI().Popups().QueueNames() : std::vector<std::string>{};
}

bool PopupOpen(const std::string& name) {
  for (const std::string& open : OpenPopups())
    if (open == name) return true;
  return false;
}

// The screen shown now: the popup on top, else the scene.
std::string CurrentScreen() {
  if (!Managers::Instance()) return {};
  const std::vector<std::string> open = OpenPopups();
  if (!open.empty()) return open.back();
  return std::string(SceneName(Managers::Scene().CurrentSceneType));
}

// A popup shows or hides, a scene loads, or touches are blocked.
bool Busy() {
  if (!Managers::Instance()) return false;
  const PopupFacility& popups = Managers::UI().Popups();
  for (const GameObject* p : popups.VisiblePopups()) {
    const PopupFacility::State state = popups.StateOf(p);
    if (state == PopupFacility::State::Showing || state == PopupFacility::State::Hiding) return true;
  }
  if (!LoadingController::IsInScene(Managers::Scene().CurrentSceneType) || Managers::Game().IsTouchBlock()) return true;
  // A transition (the ink, the curtain) is shown from its closing to the end of its opening.
  for (engine::Scene* scene : engine::Engine::Get().scenes.LoadedScenes()) {
    if (!scene) continue;
    for (const auto& root : scene->roots())
      if (root->name() == TransitionController::kInstanceName && root->activeInHierarchy())
        for (const TransitionBase* t : root->GetComponentsInChildren<TransitionBase>())
          if (t->gameObject()->activeInHierarchy()) return true;
  }
  return false;
}

// The layouts a screen's controls are in: the popup, or every shown screen canvas.
std::vector<GameObject*> LayoutsOf(const std::string& screen) {
  std::vector<GameObject*> layouts;
  if (IsPopupScreen(screen)) {
    if (GameObject* popup = Managers::UI().Popups().Instance(screen); popup && popup->activeInHierarchy())
      layouts.push_back(popup);
    return layouts;
  }
  for (engine::Scene* scene : engine::Engine::Get().scenes.LoadedScenes()) {
    if (!scene) continue;
    for (const auto& root : scene->roots()) {
      GameObject* go = root.get();
      const auto* canvas = go->GetComponent<engine::ui::Canvas>();
      if (!go->activeInHierarchy() || go->IsDestroyRequested() || !canvas || !canvas->IsActiveAndEnabled() ||
          go->name() == PopupFacility::kPopupCanvasName)
        continue;
      layouts.push_back(go);
    }
  }
  return layouts;
}

// The control has graphics and none of them takes touches: switched off on purpose.
bool SwitchedOff(const GameObject& control) {
  bool any = false;
  for (const engine::ui::Graphic* g : control.GetComponentsInChildren<engine::ui::Graphic>()) {
    any = true;
    if (g->raycastTarget) return false;
  }
  return any;
}

// N of a path step "Name#N" (1 for a plain name).
int CopyIndex(const std::string& step) {
  const std::size_t hash = step.rfind('#');
  if (hash == std::string::npos || hash + 1 >= step.size()) return 1;
  int n = 0;
  for (std::size_t i = hash + 1; i < step.size(); ++i) {
    if (step[i] < '0' || step[i] > '9') return 1;
    n = n * 10 + (step[i] - '0');
    if (n > 1000000) break;
  }
  return n;
}

bool NameHasAny(const std::string& name, const auto& words) {
  for (const char* w : words)
    if (name.find(w) != std::string::npos) return true;
  return false;
}

struct Control {
  std::string path;  // from its scene root, as a press takes it
  std::string name;
  engine::ui::ViewReach reach;
};

// The controls of a screen a touch reaches now, or after its list is scrolled (or its pages
// swiped): shown, interactable, their centre on the screen and the touch there theirs.
std::vector<Control> TouchableControls(const std::string& screen) {
  std::vector<Control> out;
  for (GameObject* layout : LayoutsOf(screen)) {
    for (engine::ui::Selectable* s : layout->GetComponentsInChildren<engine::ui::Selectable>()) {
      GameObject* go = s->gameObject();
      if (!dynamic_cast<engine::ui::IPointerClickHandler*>(s) || !s->IsActiveAndEnabled() || !go->activeInHierarchy() ||
          !s->IsInteractable() || engine::ui::GroupsAlpha(*go) <= 0 || !engine::ui::GroupsBlockRaycasts(*go) ||
          SwitchedOff(*go) || CopyIndex(engine::ui::PathStep(*go)) > kCopies)
        continue;
      Control c{engine::ui::PathOf(*go), go->name(), engine::ui::ViewReachOf(*go)};
      if (c.reach.kind == Reach::Never) continue;
      if (c.reach.kind == Reach::ScrollsIn || c.reach.kind == Reach::PagesIn) {
        if (engine::ui::OnScreen(engine::ui::ScreenRectOf(*c.reach.view).center())) out.push_back(std::move(c));
        continue;
      }
      const Vector2 centre = engine::ui::ScreenRectOf(*go).center();
      if (!engine::ui::OnScreen(centre)) continue;
      GameObject* owner = nullptr;
      engine::ui::FindHandler<engine::ui::IPointerClickHandler>(go, &owner);
      GameObject* hit = engine::ui::EventSystem::TopmostAt(centre);
      GameObject* hitOwner = nullptr;
      if (hit) engine::ui::FindHandler<engine::ui::IPointerClickHandler>(hit, &hitOwner);
      if (owner && hitOwner == owner) out.push_back(std::move(c));
    }
  }
  return out;
}

// The world objects of a screen with no popup that take a tap (ITouchable), shown and with a
// collider: hosts, stations, residents, the house, a passing balloon. Those off the screen are
// reached by panning the camera.
std::vector<Control> WorldTargets(const std::string& screen) {
  std::vector<Control> out;
  engine::Scene* scene = engine::Engine::Get().scenes.ActiveScene();
  if (IsPopupScreen(screen) || !scene || !engine::Camera::main()) return out;
  std::set<const GameObject*> seen;
  for (const auto& root : scene->roots())
    for (engine::Component* c : root->GetComponentsInChildren<engine::Component>()) {
      GameObject* go = c->gameObject();
      if (!dynamic_cast<ITouchable*>(c) || !c->IsActiveAndEnabled() || !go->activeInHierarchy() || !seen.insert(go).second)
        continue;
      bool collider = false;
      for (const auto& other : go->components())
        if (auto* box = dynamic_cast<const engine::Collider2D*>(other.get()); box && box->enabled()) collider = true;
      if (!collider) continue;
      const std::string path = engine::ui::PathOf(*go);
      if (CopyIndex(engine::ui::PathStep(*go)) > kCopies) continue;
      out.push_back(Control{std::string(kTapPrefix) + path, go->name(), {}});
    }
  return out;
}

// The control of the screen so named that a touch reaches now, the nearest to the screen's root (a
// popup's own close button before a cell's).
const Control* Named(const std::vector<Control>& controls, const char* name) {
  const Control* found = nullptr;
  auto depth = [](const std::string& path) { return std::count(path.begin(), path.end(), '/'); };
  for (const Control& c : controls)
    if (c.name == name && (c.reach.kind == Reach::Inside || c.reach.kind == Reach::NoView) &&
        (!found || depth(c.path) < depth(found->path)))
      found = &c;
  return found;
}

// A control left out, by its path from its popup (or screen canvas), as the list names them.
const LeftOutControl* LeftOutAt(const std::string& path) {
  std::string_view from = path;
  if (const std::string canvas = std::string(PopupFacility::kPopupCanvasName) + "/"; from.starts_with(canvas))
    from.remove_prefix(canvas.size());
  for (const LeftOutControl& l : SessionEndingControls())
    if (from.starts_with(l.path)) return &l;
  return nullptr;
}

// The run's state.
class Exploration {
 public:
  Exploration(const ExplorerHost& host, int presses, const std::string& checkName)
      : host_(host), budget_(presses), check_(checkName) {}

  std::vector<std::string> Run() {
    engine::platform::Store::SetOutcome(engine::platform::PurchaseOutcome::Complete);
    // The town settles first: its loading's last moments, the popups of the start.
    host_.play(kStartSettle);
    Settle();
    host_.note(fmt::format("explore: from {}, at most {} presses; store purchases complete", CurrentScreen(), budget_));
    Check("the start");
    home_ = CurrentScreen();
    Add(home_, {}, "");
    while (!queue_.empty() && !Over()) {
      const std::size_t i = queue_.front();
      queue_.pop_front();
      Explore(i);
    }
    Report();
    std::vector<std::string> faults = faults_;
    for (const std::string& f : check_.Faults()) faults.push_back("screen check: " + f);
    return faults;
  }

 private:
  enum class State { Waiting, Exploring, Explored, Lost };
  // A press on the way to a screen; a setting (a tab chosen on the way) is passed when it no longer
  // takes a touch.
  struct RoadStep {
    std::string path;
    bool setting = false;
  };
  struct Screen {
    std::string name;
    std::vector<RoadStep> road;  // the presses from the town that open it
    std::string by;              // the press that first opened it
    std::set<std::string> pressed;
    // The last presses that kept the screen and changed what it offers (a tab, a sub-tab, a filter):
    // a screen opened from it, and it again, are reached through them.
    std::vector<std::string> settings;
    State state = State::Waiting;
    std::string lost;  // why its road no longer opens it
  };

  bool Over() const { return used_ >= budget_ || stuck_ || host_.quitting(); }

  void Fault(const std::string& text) {
    faults_.push_back(text);
    host_.note("explore: fault: " + text);
  }

  void Check(const std::string& moment) {
    for (const std::string& line : check_.After(moment)) host_.note(line);
  }

  void Add(const std::string& name, const std::vector<RoadStep>& road, const std::string& by) {
    for (const Screen& s : screens_)
      if (s.name == name) return;
    Screen screen;
    screen.name = name;
    screen.road = road;
    screen.by = by;
    screens_.push_back(std::move(screen));
    queue_.push_back(screens_.size() - 1);
    if (!by.empty()) host_.note(fmt::format("explore: reached {} by {}", name, by));
  }

  void Settle() {
    for (double t = 0; t < kSettleAtMost && !host_.quitting(); t += kSettleStep) {
      host_.play(kSettleStep);
      if (t + kSettleStep >= kSettleAtLeast && !Busy()) break;
    }
    // A dialogue a press started is read to its end, a tap on its panel a line.
    for (int line = 0; line < kDialogueLines && !host_.quitting(); ++line) {
      GameObject* panel = engine::ui::FindUIObject(kDialoguePanel);
      if (!panel || !panel->activeInHierarchy() || !engine::ui::Press(kDialoguePanel)) break;
      if (line == 0) host_.note("explore: a dialogue is read to its end");
      host_.play(kSettleStep * 2);
    }
  }

  // Presses the control at path as the runner's press does; the refusal when it was refused.
  // Pans the camera until the object shows near the middle of the screen, as a finger drags the town.
  bool PanTo(const GameObject& object) {
    for (int drag = 0; drag < kPanDrags && !Over(); ++drag) {
      const Vector2 at = ScreenCentreOf(object);
      const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
      const Vector2 middle{w / 2, h / 2};
      if (std::abs(at.x - middle.x) < w * 0.3f && std::abs(at.y - middle.y) < h * 0.3f) return true;
      // The finger moves the town with it: from a point no screen control covers, away from the object.
      const float reach = std::min(w, h) * kPanReach;
      Vector2 way = middle - at;
      const float length = std::sqrt(way.x * way.x + way.y * way.y);
      if (length > reach) way = Vector2{way.x / length * reach, way.y / length * reach};
      std::optional<Vector2> from;
      for (const float fy : {0.5f, 0.4f, 0.6f, 0.3f, 0.7f})
        for (const float fx : {0.5f, 0.4f, 0.6f, 0.3f, 0.7f})
          if (!from) {
            const Vector2 p{w * fx, h * fy};
            if (!engine::ui::EventSystem::TopmostAt(p) && !engine::ui::EventSystem::TopmostAt(p + way) &&
                engine::ui::OnScreen(p + way))
              from = p;
          }
      if (!from) return false;
      Drag(*from, *from + way);
      host_.play(kSettleStep * 2);
    }
    return engine::ui::OnScreen(ScreenCentreOf(object));
  }

  bool PressNow(const std::string& path, std::string* refusal) {
    if (std::string_view(path).starts_with(kTapPrefix)) {
      GameObject* object = engine::ui::FindUIObject(std::string_view(path).substr(kTapPrefix.size()));
      if (!object || !object->activeInHierarchy() || !PanTo(*object) || !TapWorld(*object, true)) {
        ++used_;
        if (refusal) *refusal = object ? "no free point of it on the screen takes the tap" : "it is gone";
        return false;
      }
      ++used_;
      host_.note(fmt::format("explore: press {}: {}", used_, path));
      host_.frames(3);
      Settle();
      Check(fmt::format("press {} of {}", used_, path));
      return true;
    }
    if (path == kBackKey) {
      ++used_;
      host_.note(fmt::format("explore: press {}: the back key on {}", used_, CurrentScreen()));
      engine::TouchInjector::BackKey();
      host_.frames(1);
      Settle();
      Check(fmt::format("press {} of the back key", used_));
      return true;
    }
    const engine::ui::PressResult pressed = engine::ui::Press(path);
    ++used_;
    host_.note(fmt::format("explore: press {}: {}{}", used_, path, pressed ? "" : " (refused)"));
    if (!pressed) {
      if (refusal) *refusal = pressed.Describe();
      return false;
    }
    host_.frames(1);
    Settle();
    Check(fmt::format("press {} of {}", used_, path));
    return true;
  }

  // A finger down at from, moved to to a frame at a time, and lifted.
  void Drag(Vector2 from, Vector2 to) {
    ++used_;
    host_.note(fmt::format("explore: press {}: a drag from ({}, {}) to ({}, {})", used_, std::lround(from.x),
                           std::lround(from.y), std::lround(to.x), std::lround(to.y)));
    engine::TouchInjector::Down(0, from);
    host_.frames(1);
    const Vector2 way = to - from;
    const float length = std::sqrt(way.x * way.x + way.y * way.y);
    // The first move goes past the drag's threshold, so that the list follows the whole way.
    if (length < kPastThreshold && length > 0) {
      engine::TouchInjector::Move(0, from + Vector2{way.x / length * kPastThreshold, way.y / length * kPastThreshold});
      host_.frames(1);
    }
    for (int i = 1; i <= kDragMoves; ++i) {
      const float t = static_cast<float>(i) / kDragMoves;
      engine::TouchInjector::Move(0, {from.x + way.x * t, from.y + way.y * t});
      host_.frames(1);
    }
    engine::TouchInjector::Up(0, to);
    host_.frames(2);
  }

  // A point inside the view where a finger's drag goes to the view itself.
  static bool DragPoint(GameObject& view, Vector2& at) {
    const engine::Rect r = engine::ui::ScreenRectOf(view);
    for (const float fy : {0.5f, 0.25f, 0.75f, 0.1f, 0.9f})
      for (const float fx : {0.5f, 0.25f, 0.75f, 0.1f, 0.9f}) {
        const Vector2 p{r.x + r.width * fx, r.y + r.height * fy};
        if (!engine::ui::OnScreen(p)) continue;
        GameObject* hit = engine::ui::EventSystem::TopmostAt(p);
        GameObject* owner = nullptr;
        if (hit && engine::ui::FindHandler<engine::ui::IDragHandler>(hit, &owner) && owner == &view) {
          at = p;
          return true;
        }
      }
    return false;
  }

  // Drags the control's list (or swipes its pages) until its centre is in the view.
  bool ScrollIn(const std::string& path) {
    scrollRefusal_ = "it is still outside after the drags";
    for (int attempt = 0; attempt < kScrollAttempts && !Over(); ++attempt) {
      GameObject* go = engine::ui::FindUIObject(path);
      if (!go || !go->activeInHierarchy()) return false;
      const engine::ui::ViewReach reach = engine::ui::ViewReachOf(*go);
      if (reach.kind == Reach::Inside || reach.kind == Reach::NoView) return true;
      if (reach.kind == Reach::Never) return false;
      Vector2 from;
      if (!DragPoint(*reach.view, from)) {
        GameObject* over = engine::ui::EventSystem::TopmostAt(engine::ui::ScreenRectOf(*reach.view).center());
        scrollRefusal_ = "no point of it takes a finger's drag (at its centre " +
                         (over ? engine::ui::PathOf(*over) : std::string("nothing")) + " takes the touch)";
        return false;
      }
      Vector2 to = from + reach.shift;
      // A swipe turns one page in its direction.
      if (reach.kind == Reach::PagesIn) to = from + Vector2{reach.shift.x > 0 ? 120.0f : -120.0f, 0};
      to.x = std::clamp(to.x, 1.0f, static_cast<float>(engine::Screen::width()) - 1);
      to.y = std::clamp(to.y, 1.0f, static_cast<float>(engine::Screen::height()) - 1);
      Drag(from, to);
      host_.play(kSettleStep);
    }
    GameObject* go = engine::ui::FindUIObject(path);
    return go && engine::ui::ViewReachOf(*go).kind == Reach::Inside;
  }

  // Closes the popup on top as a player would: its close button, the back key, else the button that
  // answers it; a popup that takes no touch yet (still showing under another) is given a moment and
  // tried again. False (a fault) when none closes it.
  bool CloseTop() {
    const std::string top = CurrentScreen();
    if (!IsPopupScreen(top)) return false;
    auto gone = [&] { return !PopupOpen(top); };
    for (int round = 0; round < kCloseRounds && !Over(); ++round) {
      const std::vector<Control> controls = TouchableControls(top);
      if (const Control* close = Named(controls, kCloseName)) {
        PressNow(close->path, nullptr);
        if (gone()) return true;
      }
      ++used_;
      host_.note(fmt::format("explore: press {}: the back key on {}", used_, top));
      engine::TouchInjector::BackKey();
      host_.frames(1);
      Settle();
      Check(fmt::format("press {} of the back key", used_));
      if (gone()) return true;
      // An answer (a prize taken) may free the close button: it is tried again after one.
      bool answered = false;
      for (const char* answer : kAnswers) {
        const std::vector<Control> answers = TouchableControls(top);
        if (const Control* c = Named(answers, answer)) {
          answered = PressNow(c->path, nullptr);
          if (gone()) return true;
          if (answered) break;
        }
      }
      if (answered) continue;
      // Nothing closed it: it may close by itself (a purchase's thanks) or take touches a moment later.
      for (double t = 0; t < kSelfCloseWait && !gone() && !host_.quitting(); t += kSettleStep) host_.play(kSettleStep);
      if (gone()) return true;
    }
    if (Over() && !stuck_) return false;
    Fault(fmt::format("no way out of {}: neither a close button, the back key nor an answer closes it", top));
    // What the player sees there, for whoever mends it.
    if (GameObject* popup = Managers::UI().Popups().Instance(top)) NoteTree(*popup);
    stuck_ = true;
    return false;
  }

  void NoteTree(const GameObject& root) {
    const std::string tree = engine::ui::DumpUITree(root);
    std::size_t start = 0;
    while (start < tree.size()) {
      std::size_t end = tree.find('\n', start);
      if (end == std::string::npos) end = tree.size();
      host_.note("explore:   " + tree.substr(start, end - start));
      start = end + 1;
    }
  }

  // Leaves a scene as a player finds the way: its exit controls first, then each of its controls,
  // answering what each opens (the question's yes, else the first of its buttons but its close)
  // until the scene changes; what opened and did not lead out is closed again.
  bool LeaveScene() {
    const std::string scene = CurrentScreen();
    for (int round = 0; round < kLeaveRounds && !Over(); ++round) {
      std::vector<Control> controls = TouchableControls(scene);
      std::stable_partition(controls.begin(), controls.end(),
                            [](const Control& c) { return NameHasAny(c.path, kSceneExits); });
      for (const Control& c : controls) {
        if (Over() || !PressNow(c.path, nullptr)) continue;
        for (int answer = 0; answer < kLeaveAnswersDeep && IsPopupScreen(CurrentScreen()) && !Over(); ++answer) {
          const std::vector<Control> offered = TouchableControls(CurrentScreen());
          const Control* yes = nullptr;
          for (const char* name : kLeaveAnswers)
            if (!yes) yes = Named(offered, name);
          for (const Control& o : offered)
            if (!yes && o.name != kCloseName && (o.reach.kind == Reach::Inside || o.reach.kind == Reach::NoView)) yes = &o;
          if (!yes || !PressNow(yes->path, nullptr)) break;
        }
        if (CurrentScreen() != scene && !IsPopupScreen(CurrentScreen())) return true;
        while (IsPopupScreen(CurrentScreen()) && !Over())
          if (!CloseTop()) return false;
        if (CurrentScreen() != scene) return true;
      }
    }
    return false;
  }

  bool AtHome() const { return CurrentScreen() == home_ && !Busy(); }

  // Back to the town: every popup closed, every other scene left.
  bool GoHome() {
    for (int round = 0; round < 20 && !Over(); ++round) {
      if (AtHome()) return true;
      if (Busy()) {
        Settle();
        continue;
      }
      if (IsPopupScreen(CurrentScreen())) {
        if (!CloseTop()) return false;
        continue;
      }
      if (!LeaveScene()) {
        Fault(fmt::format("no way back to the town from {}: no control of it leads out", CurrentScreen()));
        stuck_ = true;
        return false;
      }
    }
    return AtHome();
  }

  // The screen again, by its road from the town.
  bool GoTo(std::size_t i) {
    if (CurrentScreen() == screens_[i].name) return true;
    if (!GoHome()) return false;
    for (const RoadStep& step : RoadOf(i)) {
      const std::string& path = step.path;
      if (Over()) return false;
      if (step.setting) {
        GameObject* go = engine::ui::FindUIObject(path);
        if (!go || !go->activeInHierarchy()) continue;
      }
      std::string refusal;
      GameObject* go = engine::ui::FindUIObject(path);
      if (go && go->activeInHierarchy()) {
        const Reach kind = engine::ui::ViewReachOf(*go).kind;
        if (kind == Reach::ScrollsIn || kind == Reach::PagesIn) ScrollIn(path);
      }
      if (!PressNow(path, &refusal)) {
        if (step.setting) continue;
        screens_[i].lost = fmt::format("its road's press of {} was refused: {}", path, refusal);
        return false;
      }
    }
    if (CurrentScreen() != screens_[i].name) {
      screens_[i].lost = fmt::format("its road leads to {} now", CurrentScreen());
      return false;
    }
    return true;
  }

  // The presses that open screen i from the town and set it up as it was left.
  std::vector<RoadStep> RoadOf(std::size_t i) const {
    std::vector<RoadStep> road = screens_[i].road;
    for (const std::string& path : screens_[i].settings) road.push_back({path, true});
    return road;
  }

  // Back on the screen after a press took the player elsewhere.
  bool ReturnTo(std::size_t i) {
    const std::string name = screens_[i].name;
    for (int round = 0; round < 12 && !Over(); ++round) {
      const std::string now = CurrentScreen();
      if (now == name) return true;
      if (!IsPopupScreen(now) || (IsPopupScreen(name) && !PopupOpen(name))) break;
      if (!CloseTop()) return false;
    }
    return CurrentScreen() == name || GoTo(i);
  }

  void Explore(std::size_t i) {
    if (!GoTo(i)) {
      screens_[i].state = State::Lost;
      if (!stuck_ && screens_[i].lost.empty()) screens_[i].lost = "the presses ran out on its road";
      if (!screens_[i].lost.empty()) host_.note(fmt::format("explore: {} is passed over: {}", screens_[i].name, screens_[i].lost));
      return;
    }
    screens_[i].state = State::Exploring;
    host_.note(fmt::format("explore: exploring {}", screens_[i].name));
    while (!Over()) {
      const std::string name = screens_[i].name;
      if (CurrentScreen() != name && !ReturnTo(i)) {
        if (!stuck_) host_.note(fmt::format("explore: {} is left part explored: {}", name, screens_[i].lost));
        return;
      }
      std::optional<Control> next;
      std::vector<Control> controls = TouchableControls(name);
      // On a screen with no popup its world objects take taps, and the device's back key is a
      // control of its own, pressed last.
      for (Control& c : WorldTargets(name)) controls.push_back(std::move(c));
      if (!IsPopupScreen(name)) controls.push_back(Control{kBackKey, kBackKey, {}});
      // A popup's own close button is its way out, pressed on the way back.
      const Control* close = IsPopupScreen(name) ? Named(controls, kCloseName) : nullptr;
      for (const Control& c : controls) {
        if (screens_[i].pressed.count(c.path) || (close && c.path == close->path)) continue;
        if (const LeftOutControl* l = LeftOutAt(c.path)) {
          leftOut_.emplace(c.path, l->reason);
          screens_[i].pressed.insert(c.path);
          continue;
        }
        next = c;
        break;
      }
      if (!next) {
        screens_[i].state = State::Explored;
        return;
      }
      screens_[i].pressed.insert(next->path);
      if (next->reach.kind == Reach::ScrollsIn || next->reach.kind == Reach::PagesIn) {
        if (!ScrollIn(next->path)) {
          if (!Over()) Fault(fmt::format("{} on {} could not be brought into its view {} by dragging it: {}", next->path,
                                         name, engine::ui::PathOf(*next->reach.view), scrollRefusal_));
          continue;
        }
        // Scrolled in, it may lie under another control (a lock over a cell): a touch does not reach it.
        bool reached = false;
        for (const Control& c : TouchableControls(name)) reached = reached || c.path == next->path;
        if (!reached) continue;
      }
      std::string refusal;
      std::set<std::string> before;
      for (const Control& c : controls) before.insert(c.path);
      if (!PressNow(next->path, &refusal)) {
        // A world object may walk off or lie under the screen's controls: no fault of the screen.
        if (!std::string_view(next->path).starts_with(kTapPrefix))
          Fault(fmt::format("{} on {} takes a touch, yet its press was refused: {}", next->path, name, refusal));
        continue;
      }
      std::vector<RoadStep> road = RoadOf(i);
      road.push_back({next->path, false});
      if (CurrentScreen() == name && IsPopupScreen(name)) {
        // A press on a popup that showed controls it did not offer before (a tab, a sub-tab, a
        // filter) sets it up for what follows.
        bool added = false;
        for (const Control& c : TouchableControls(name)) added = added || !before.count(c.path);
        if (added) {
          std::vector<std::string>& settings = screens_[i].settings;
          std::erase(settings, next->path);
          settings.push_back(next->path);
          if (settings.size() > kSettingsKept) settings.erase(settings.begin());
        }
      }
      // Each popup the press opened over the screen (or the scene it moved to) is a screen of its own.
      const std::vector<std::string> open = OpenPopups();
      auto from = std::find(open.begin(), open.end(), name);
      for (auto it = from == open.end() ? open.begin() : from + 1; it != open.end(); ++it) Add(*it, road, next->path);
      if (open.empty() && CurrentScreen() != name) Add(CurrentScreen(), road, next->path);
    }
  }

  void Report() {
    host_.note(fmt::format("explore: {} presses of {}", std::min(used_, budget_), budget_));
    std::size_t explored = 0;
    for (const Screen& s : screens_) explored += s.state == State::Explored;
    host_.note(fmt::format("explore: {} screens reached, {} explored to the end:", screens_.size(), explored));
    for (const Screen& s : screens_) {
      const char* state = s.state == State::Explored    ? "explored"
                          : s.state == State::Exploring ? "part explored"
                          : s.state == State::Lost      ? "passed over"
                                                        : "not explored (the presses ran out)";
      host_.note(fmt::format("explore:   {} ({}{}{})", s.name, state, s.by.empty() ? "" : ", by ", s.by));
    }
    for (const auto& [path, reason] : leftOut_) host_.note(fmt::format("explore: left out {}: {}", path, reason));
    std::set<std::string> shown;
    for (const std::string& p : host_.popupsShown()) shown.insert(p);
    std::string reached, never;
    std::size_t neverCount = 0;
    for (const std::string& p : PopupFacility::RegisteredNames()) {
      if (shown.count(p)) {
        reached += " " + p;
      } else {
        never += " " + p;
        ++neverCount;
      }
    }
    host_.note(fmt::format("explore: popups reached ({}):{}", shown.size(), reached));
    host_.note(fmt::format("explore: registered popups never reached ({}):{}", neverCount, never));
    host_.note(fmt::format("explore: {} fault(s)", faults_.size() + check_.Faults().size()));
  }

  const ExplorerHost& host_;
  int budget_;
  int used_ = 0;
  bool stuck_ = false;
  std::string home_;
  ScreenCheck check_;
  std::vector<Screen> screens_;
  std::deque<std::size_t> queue_;
  std::vector<std::string> faults_;
  std::map<std::string, std::string> leftOut_;  // by path: the reason
  std::string scrollRefusal_;  // why the last scroll did not bring its control in
};

}  // namespace

const std::vector<LeftOutControl>& SessionEndingControls() {
  static const std::vector<LeftOutControl> kLeftOut = {
      {"Popup_Profile/Container/Tab_Cheat", "the developer panel (cheat.txt and testscene.txt play it)"},
      {"Popup_Profile/Container/Tab_Server", "the developer's server panel"},
      {"Canvas - Main/CreateEditor/", "the developer panel (cheat.txt plays it)"},
      {"Popup_OptionLanguage/Container/", "a language change restarts the game in the new language"},
      {"Popup_DeleteAccount/Container/Btn_Confirm", "deletes the account (delete_account.txt plays it)"},
      {"Popup_ApplicationQuit/Container/Btn_Quit", "quits the game"},
      {"Popup_PlayX4/Container/Btn_Setup", "the fair demo's start: it makes the player an advanced demo player and loads the town again"},
  };
  return kLeftOut;
}

Explorer::Explorer(ExplorerHost host, int presses, std::string checkName)
    : host_(std::move(host)), presses_(presses), checkName_(std::move(checkName)) {}

std::vector<std::string> Explorer::Run() { return Exploration(host_, presses_, checkName_).Run(); }

bool PlayRunner::RunExplorer() {
  report_->Section(fmt::format("explore ({} presses at most)", options_.explorePresses));
  ExplorerHost host;
  host.play = [this](double seconds) { Play(seconds); };
  host.frames = [this](int frames) { PlayFrames(frames); };
  host.note = [this](const std::string& text) { report_->Note(text); };
  host.quitting = [this] { return quitEarly_; };
  host.popupsShown = [this] { return report_->popupsShown(); };
  // The screen check's known findings are listed by account and settings.
  const std::string checkName = fmt::format("explore {}{}", options_.account.empty() ? "new" : options_.account,
                                            BootSettings::Get().development ? "" : " live");
  const std::vector<std::string> faults = Explorer(std::move(host), options_.explorePresses, checkName).Run();
  if (faults.empty()) return true;
  const std::string error = fmt::format("the explorer found {} fault(s), the first: {}", faults.size(), faults.front());
  report_->Note(error);
  std::fprintf(stderr, "town: %s\n", error.c_str());
  return false;
}

}  // namespace town
