/*
 * Turns a queue of injected touch and back-key events into the per-frame state the game polls.
 * TouchInjector appends events; once a frame the hook registered by InputState ages the fingers,
 * applies events from the front of the queue until one has to wait, and then calls the frame
 * listeners. Input reads the result, which stays unchanged until the next frame's hook. Touch
 * state and screen settings are services of the current engine, so each host has its own.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <deque>
#include <set>

#include "engine/host/Engine.h"
#include "engine/input/Screen.h"

namespace engine {
namespace {

enum class EventKind { Down, Move, Up, Cancel, Back };

// hasPosition tells an Up that carries a place from one that ends where the finger already is.
struct InputEvent {
  EventKind kind;
  int fingerId = 0;
  Vector2 position;
  bool hasPosition = false;
};

struct Finger {
  Touch touch;
  // Set by the first event applied to the finger in a frame; it makes a later change of phase
  // wait.
  bool changedThisFrame = false;
};

// One host's touch state, advanced by a frame hook.
class InputState {
 public:
  // Runs on the first State() call of a host. If that happens inside a frame hook, the first
  // Advance comes a frame later, because RunFrameHooks iterates a copy.
  InputState() {
    Engine::Get().AddFrameHook([this] { Advance(); });
  }

  void Advance() {
    // Fingers that ended last frame are gone; the others stand still until an event moves them.
    std::erase_if(fingers_, [](const Finger& f) {
      return f.touch.phase == TouchPhase::Ended || f.touch.phase == TouchPhase::Canceled;
    });
    for (Finger& f : fingers_) {
      f.touch.phase = TouchPhase::Stationary;
      f.touch.deltaPosition = {};
      f.changedThisFrame = false;
    }
    // Cleared each frame, so one back press is seen for exactly one frame.
    backDown_ = false;
    bool backUsed = false;
    while (!queue_.empty()) {
      InputEvent e = queue_.front();
      // Stopping at the first blocked event keeps the order across fingers: a waiting Up of finger
      // 0 also holds back a Down of finger 1 queued behind it.
      if (!Apply(e, backUsed)) break;  // this event and the later ones wait for the next frame
      queue_.pop_front();
    }
    // Remembered for mousePosition once no finger is left.
    if (!fingers_.empty()) lastPosition_ = fingers_.front().touch.position;
    // The copy lets a listener add or remove listeners without disturbing this loop.
    auto listeners = listeners_;
    for (auto& [id, fn] : listeners) fn();
  }

  // False when the event must wait for the next frame.
  bool Apply(const InputEvent& e, bool& backUsed) {
    if (e.kind == EventKind::Back) {
      // A second press waits, so two presses queued together show in two successive frames.
      if (backUsed) return false;
      backUsed = true;
      backDown_ = true;
      return true;
    }
    Finger* f = FindFinger(e.fingerId);
    switch (e.kind) {
      case EventKind::Down: {
        if (f) {
          if (f->changedThisFrame) return false;  // lifted this frame: down again next frame
          return true;                            // already down: ignored
        }
        // A new Down starts the finger afresh; the test below may ignore it again.
        if (ignored_.count(e.fingerId)) ignored_.erase(e.fingerId);
        if (!multiTouch_ && !fingers_.empty()) {
          // Marked as ignored until its Up or Cancel. Its moves find no finger and are dropped.
          ignored_.insert(e.fingerId);
          return true;
        }
        Finger nf;
        nf.touch.fingerId = e.fingerId;
        nf.touch.position = e.position;
        nf.touch.phase = TouchPhase::Began;
        nf.changedThisFrame = true;
        fingers_.push_back(nf);
        return true;
      }
      case EventKind::Move: {
        if (!f) return true;  // unknown or ignored finger
        // A finger that began in this frame must show Began first, so its move waits; further
        // moves merge.
        if (f->changedThisFrame && f->touch.phase != TouchPhase::Moved) return false;
        // Deltas add up: moves from x 0 to 10 and then to 15 in one frame give a delta of 15.
        f->touch.deltaPosition = f->touch.deltaPosition + (e.position - f->touch.position);
        f->touch.position = e.position;
        f->touch.phase = TouchPhase::Moved;
        f->changedThisFrame = true;
        return true;
      }
      case EventKind::Up:
      case EventKind::Cancel: {
        if (!f) {
          ignored_.erase(e.fingerId);
          return true;
        }
        // A finger that began or moved in this frame ends in the next, so neither phase is lost.
        if (f->changedThisFrame) return false;
        if (e.hasPosition) {
          // Plain assignment is enough, since a finger unchanged in this frame still has a zero
          // delta.
          f->touch.deltaPosition = e.position - f->touch.position;
          f->touch.position = e.position;
        }
        // The finger stays in the list with this phase for the frame, and the next Advance drops
        // it.
        f->touch.phase = e.kind == EventKind::Up ? TouchPhase::Ended : TouchPhase::Canceled;
        f->changedThisFrame = true;
        return true;
      }
      case EventKind::Back: break;
    }
    return true;
  }

  Finger* FindFinger(int id) {
    for (Finger& f : fingers_)
      if (f.touch.fingerId == id) return &f;
    return nullptr;
  }

  std::vector<Finger> fingers_;
  std::deque<InputEvent> queue_;
  std::set<int> ignored_;
  Vector2 lastPosition_;
  bool backDown_ = false;
  bool multiTouch_ = true;
  std::vector<std::pair<int, std::function<void()>>> listeners_;
  int nextListener_ = 1;
};

InputState& State() { return Engine::Get().Service<InputState>(); }

}  // namespace

int Input::touchCount() { return static_cast<int>(State().fingers_.size()); }

Touch Input::GetTouch(int index) {
  auto& s = State();
  // The default touch reads as finger 0 in phase Began, so callers should check touchCount first.
  if (index < 0 || index >= static_cast<int>(s.fingers_.size())) return Touch{};
  return s.fingers_[static_cast<std::size_t>(index)].touch;
}

bool Input::GetKeyDown(KeyCode key) { return key == KeyCode::Escape && State().backDown_; }

Vector2 Input::mousePosition() {
  auto& s = State();
  return s.fingers_.empty() ? s.lastPosition_ : s.fingers_.front().touch.position;
}

bool Input::multiTouchEnabled() { return State().multiTouch_; }
// Only later Downs look at this; fingers already touching stay tracked.
void Input::SetMultiTouchEnabled(bool enabled) { State().multiTouch_ = enabled; }

int Input::AddFrameListener(std::function<void()> listener) {
  auto& s = State();
  s.listeners_.emplace_back(s.nextListener_, std::move(listener));
  return s.nextListener_++;
}

void Input::RemoveFrameListener(int id) {
  std::erase_if(State().listeners_, [id](const auto& l) { return l.first == id; });
}

void TouchInjector::Down(int fingerId, Vector2 position) {
  State().queue_.push_back({EventKind::Down, fingerId, position, true});
}
void TouchInjector::Move(int fingerId, Vector2 position) {
  State().queue_.push_back({EventKind::Move, fingerId, position, true});
}
void TouchInjector::Up(int fingerId) { State().queue_.push_back({EventKind::Up, fingerId, {}, false}); }
void TouchInjector::Up(int fingerId, Vector2 position) {
  State().queue_.push_back({EventKind::Up, fingerId, position, true});
}
void TouchInjector::Cancel(int fingerId) { State().queue_.push_back({EventKind::Cancel, fingerId, {}, false}); }
// Both events are queued at once, but the Up has to wait: PendingCount goes from 2 to 1 to 0 over
// two frames.
void TouchInjector::Tap(Vector2 position, int fingerId) {
  Down(fingerId, position);
  Up(fingerId);
}
void TouchInjector::BackKey() { State().queue_.push_back({EventKind::Back, 0, {}, false}); }
std::size_t TouchInjector::PendingCount() { return State().queue_.size(); }

// ---- Screen

int Screen::width() { return Engine::Get().Service<ScreenState>().width; }
int Screen::height() { return Engine::Get().Service<ScreenState>().height; }
float Screen::dpi() { return Engine::Get().Service<ScreenState>().dpi; }
Rect Screen::safeArea() {
  auto& s = Engine::Get().Service<ScreenState>();
  // Computed on each call, so without an explicit safe area it follows SetSize.
  return s.hasSafeArea ? s.safeArea : Rect(0, 0, static_cast<float>(s.width), static_cast<float>(s.height));
}
void Screen::SetSize(int width, int height) {
  auto& s = Engine::Get().Service<ScreenState>();
  s.width = width;
  s.height = height;
}
ScreenOrientation Screen::orientation() { return Engine::Get().Service<ScreenState>().orientation; }
void Screen::SetOrientation(ScreenOrientation orientation) { Engine::Get().Service<ScreenState>().orientation = orientation; }
void Screen::SetDpi(float dpi) { Engine::Get().Service<ScreenState>().dpi = dpi; }
void Screen::SetSafeArea(Rect area) {
  auto& s = Engine::Get().Service<ScreenState>();
  s.hasSafeArea = true;
  s.safeArea = area;
}
void Screen::ClearSafeArea() { Engine::Get().Service<ScreenState>().hasSafeArea = false; }

// Leaves out untouched when it returns false. A finger in its Ended frame still counts as one of
// the two.
bool Pinch::Read(Pinch& out) {
  if (Input::touchCount() != 2) return false;
  const Touch a = Input::GetTouch(0), b = Input::GetTouch(1);
  // Fingers now at x 100 and 300 with deltas -10 and 20 were at 110 and 280: previous distance
  // 170, current 200.
  out.previousDistance = Vector2::Distance(a.position - a.deltaPosition, b.position - b.deltaPosition);
  out.currentDistance = Vector2::Distance(a.position, b.position);
  return true;
}

}  // namespace engine
