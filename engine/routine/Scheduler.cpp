/*
 * Runs coroutines across frames. Start runs a routine up to its first wait; the awaitable stores
 * its condition in the shared RoutineState, and Step resumes the routine once Ready accepts it. A
 * chain of nested routines shares one state, whose leaf is the coroutine to resume next, while
 * root owns the outermost frame. Every ending, whether by return, exception, stop or a dead host,
 * goes through Finish, except in Clear, which drops everything without logging.
 */
#include "engine/routine/Scheduler.h"

#include <algorithm>
#include <exception>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/host/Engine.h"
#include "engine/log/Debug.h"

namespace engine {

// ---- Routine plumbing

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
  // A child hands control straight back to its parent. A root has no continuation, so it is marked
  // finished and control returns to Resume.
  auto& p = h.promise();
  if (p.continuation) {
    if (p.state) p.state->leaf = p.continuation;
    return p.continuation;
  }
  if (p.state) p.state->finished = true;
  return std::noop_coroutine();
}

std::coroutine_handle<> Routine::ChildAwaiter::await_suspend(Handle parent) noexcept {
  auto& cp = child.promise();
  cp.continuation = parent;
  // The child takes over the parent's state, so its waits register on the same routine and the
  // next resume enters the child.
  cp.state = parent.promise().state;
  if (cp.state) cp.state->leaf = child;
  return child;
}

void Routine::ChildAwaiter::await_resume() {
  // The child's exception surfaces at the parent's co_await, where it can be caught; otherwise it
  // climbs to the root, and Finish logs it.
  if (child && child.promise().error) std::rethrow_exception(child.promise().error);
}

RoutineState::~RoutineState() {
  if (root) root.destroy();
}

bool RoutineHandle::IsRunning() const {
  auto s = state_.lock();
  return s && !s->finished && !s->stopRequested;
}

namespace {
Scheduler& TheScheduler() { return Engine::Get().scheduler; }
RoutineState* StateOf(Routine::Handle h) { return h.promise().state; }
}  // namespace

void WaitFrames::await_suspend(Routine::Handle h) const {
  RoutineState* s = StateOf(h);
  if (!s) return;
  // A count of 0 or less still waits one frame.
  s->frames = frames < 1 ? 1 : frames;
  s->leaf = h;
  TheScheduler().RegisterWait(s, WaitKind::Frames);
}

void WaitSeconds::await_suspend(Routine::Handle h) const {
  RoutineState* s = StateOf(h);
  if (!s) return;
  s->seconds = seconds;
  s->leaf = h;
  TheScheduler().RegisterWait(s, WaitKind::ScaledSeconds);
}

void WaitRealtime::await_suspend(Routine::Handle h) const {
  RoutineState* s = StateOf(h);
  if (!s) return;
  s->seconds = seconds;
  s->leaf = h;
  TheScheduler().RegisterWait(s, WaitKind::RealSeconds);
}

void WaitUntil::await_suspend(Routine::Handle h) const {
  RoutineState* s = StateOf(h);
  if (!s) return;
  s->until = predicate;
  s->leaf = h;
  TheScheduler().RegisterWait(s, WaitKind::Until);
}

void WaitWhile::await_suspend(Routine::Handle h) const {
  RoutineState* s = StateOf(h);
  if (!s) return;
  auto p = predicate;
  // Stored as the opposite condition, so the scheduler needs only the Until kind.
  s->until = [p] { return !p(); };
  s->leaf = h;
  TheScheduler().RegisterWait(s, WaitKind::Until);
}

// ---- Scheduler

Scheduler::~Scheduler() { Clear(); }

void Scheduler::RegisterWait(RoutineState* s, WaitKind kind) {
  auto& t = Engine::Get().time;
  s->wait = kind;
  s->waitFrame = t.frameCount;
  // Must be the clock that Ready compares with for this kind.
  s->startTime = kind == WaitKind::RealSeconds ? t.unscaledTime : t.time;
}

RoutineHandle Scheduler::Start(Component* host, Routine routine) {
  if (!routine.Valid()) return {};
  auto s = std::make_shared<RoutineState>();
  s->id = nextId_++;
  s->root = routine.Release();
  s->leaf = s->root;
  s->host = host;
  if (host) s->hostToken = host->Token();
  // Set before the first resume, because the awaitables find the scheduler's record through it.
  s->root.promise().state = s.get();
  states_.push_back(s);
  // The routine may end in this call, and Finish then removes it from states_, so it has to be
  // listed first.
  Resume(s);
  return RoutineHandle(s);
}

void Scheduler::Resume(const std::shared_ptr<RoutineState>& s) {
  // Reset before resuming, since the routine registers its next wait during resume().
  s->wait = WaitKind::None;
  s->until = nullptr;
  s->running = true;
  s->leaf.resume();
  s->running = false;
  if (s->finished || s->stopRequested) Finish(s);
}

void Scheduler::Finish(const std::shared_ptr<RoutineState>& s) {
  // The exception lives in the root's frame, so it is logged before that frame is destroyed.
  if (s->finished && s->root && s->root.promise().error) {
    try {
      std::rethrow_exception(s->root.promise().error);
    } catch (const std::exception& e) {
      Debug::LogError(std::string("Routine stopped by an exception: ") + e.what());
    } catch (...) {
      Debug::LogError("Routine stopped by an exception");
    }
  }
  // Set before the destroy, so a Stop called by a destructor in the frame returns early.
  s->finished = true;
  if (s->root) {
    s->root.destroy();
    s->root = nullptr;
  }
  s->until = nullptr;
  // Callers pass their own shared_ptr, not an element of states_, which this erase shifts.
  std::erase(states_, s);
}

void Scheduler::Stop(const RoutineHandle& handle) {
  auto s = handle.Lock();
  if (!s || s->finished) return;
  if (s->running) {
    s->stopRequested = true;  // destroyed once it suspends
    return;
  }
  s->stopRequested = true;
  Finish(s);
}

void Scheduler::StopAll(const Component* host) {
  if (!host) return;
  // Collected first, because Stop can erase from states_ during the walk.
  std::vector<std::shared_ptr<RoutineState>> hits;
  for (auto& s : states_)
    if (s->host == host && !s->finished) hits.push_back(s);
  for (auto& s : hits) Stop(RoutineHandle(s));
}

bool Scheduler::Ready(RoutineState& s, int64_t frame, double scaledTime, double unscaledTime) {
  if (s.hostToken && !s.hostToken->alive) return false;
  switch (s.wait) {
    case WaitKind::Frames: return frame >= s.waitFrame + s.frames;
    // The frame check makes even a zero wait last until a later frame. The small tolerance absorbs
    // rounding: ten steps of 0.1 add up to just under 1 and still satisfy a wait of 1 second.
    case WaitKind::ScaledSeconds: return frame > s.waitFrame && scaledTime - s.startTime + 1e-7 >= s.seconds;
    case WaitKind::RealSeconds: return frame > s.waitFrame && unscaledTime - s.startTime + 1e-7 >= s.seconds;
    case WaitKind::Until: return frame > s.waitFrame && (!s.until || s.until());
    case WaitKind::Signal: return !s.until || s.until();
    case WaitKind::None: return false;
  }
  return false;
}

void Scheduler::Post(std::function<void()> call) {
  if (call) posted_.push_back(std::move(call));
}

void Scheduler::Step(int64_t frame, double scaledTime, double unscaledTime) {
  // Taken out first, so a call posted by one of these runs in the next step.
  std::vector<std::function<void()>> calls = std::move(posted_);
  posted_.clear();
  for (auto& call : calls) Debug::RunLogged("Posted call", call);
  // Routines started during this phase wait for the next one.
  std::vector<std::shared_ptr<RoutineState>> snapshot = states_;
  for (auto& s : snapshot) {
    if (s->finished || s->stopRequested) continue;
    // Checked before the host pointer is used below, as a dead host must not be touched.
    if (s->hostToken && !s->hostToken->alive) {
      s->stopRequested = true;
      Finish(s);
      continue;
    }
    // An inactive host only delays the resume. The start time stays, so a timed wait may be due as
    // soon as the object is active again.
    if (s->host && s->host->gameObject() && !s->host->gameObject()->activeInHierarchy()) continue;
    bool ready = false;
    try {
      ready = Ready(*s, frame, scaledTime, unscaledTime);
    } catch (const std::exception& e) {
      Debug::LogError(std::string("Routine wait condition threw: ") + e.what());
      s->stopRequested = true;
      Finish(s);
      continue;
    }
    if (ready) Resume(s);
  }
}

std::size_t Scheduler::RunningCount() const { return states_.size(); }

void Scheduler::Clear() {
  auto calls = std::move(posted_);
  posted_.clear();
  calls.clear();
  // Emptied before any frame is destroyed, so destructors that reach the scheduler do not change
  // the list being walked.
  auto all = std::move(states_);
  states_.clear();
  for (auto& s : all) {
    s->finished = true;
    if (s->root) {
      s->root.destroy();
      s->root = nullptr;
    }
  }
}

}  // namespace engine
