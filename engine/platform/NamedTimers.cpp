/*
 * Keeps pending timers in a map by name and fires the due ones from a single frame hook, which the
 * first Arm registers. Arm stamps an entry with its due time and a growing order number, and Poll
 * picks the next timer by both. The hook holds the state weakly, so it does not keep a destroyed
 * owner's timers alive.
 */
#include "engine/platform/NamedTimers.h"

#include <vector>

#include "engine/host/Engine.h"
#include "engine/time/Time.h"

namespace engine::platform {

struct NamedTimers::State {
  struct Entry {
    double due = 0;
    long long order = 0;
    std::function<void()> action;
  };
  std::map<std::string, Entry> pending;
  long long nextOrder = 0;
  int hook = 0;
  Engine* engine = nullptr;

  // Fires every due timer; a timer armed while they fire waits at least for the next frame.
  static void Poll(const std::shared_ptr<State>& s) {
    const double now = Time::unscaledTimeAsDouble();
    // With this mark at 5, a zero-delay timer armed by an action gets order 5 or higher and is
    // skipped; otherwise it could keep this loop running forever.
    const long long armedBefore = s->nextOrder;
    while (true) {
      auto best = s->pending.end();
      for (auto it = s->pending.begin(); it != s->pending.end(); ++it) {
        if (it->second.due > now + 1e-9 || it->second.order >= armedBefore) continue;
        if (best == s->pending.end() || it->second.due < best->second.due ||
            (it->second.due == best->second.due && it->second.order < best->second.order))
          best = it;
      }
      if (best == s->pending.end()) return;
      // Moved out and erased before the call, so the action can arm its own name again. The next
      // pass searches afresh, since the action may have changed the map.
      std::function<void()> action = std::move(best->second.action);
      s->pending.erase(best);
      if (action) action();
    }
  }
};

NamedTimers::~NamedTimers() {
  if (!state_) return;
  state_->pending.clear();
  // The stored engine pointer is used only while that engine is still the current one.
  if (state_->hook && Engine::Current() == state_->engine) state_->engine->RemoveFrameHook(state_->hook);
}

void NamedTimers::Arm(const std::string& name, double seconds, std::function<void()> action) {
  if (!state_) state_ = std::make_shared<State>();
  State& s = *state_;
  s.pending.erase(name);
  s.pending[name] = {Time::unscaledTimeAsDouble() + seconds, s.nextOrder++, std::move(action)};
  if (s.hook) return;
  s.engine = &Engine::Get();
  std::weak_ptr<State> weak = state_;
  s.hook = s.engine->AddFrameHook([weak] {
    if (auto locked = weak.lock()) State::Poll(locked);
  });
}

void NamedTimers::Cancel(const std::string& name) {
  if (state_) state_->pending.erase(name);
}

void NamedTimers::CancelAll() {
  if (state_) state_->pending.clear();
}

bool NamedTimers::IsPending(const std::string& name) const { return state_ && state_->pending.count(name); }

double NamedTimers::Remaining(const std::string& name) const {
  if (!state_) return -1;
  auto it = state_->pending.find(name);
  if (it == state_->pending.end()) return -1;
  return it->second.due - Time::unscaledTimeAsDouble();
}

}  // namespace engine::platform
