#pragma once
// Routines: C++20 coroutines that wait across frames, run by a host component.
//   Routine Blink() { co_await WaitSeconds(0.5); ...; co_await OtherRoutine(); }
//   auto h = component->StartRoutine(Blink());
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace engine {

class Component;
struct RoutineState;

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() noexcept {}
  };

  struct promise_type {
    RoutineState* state = nullptr;
    std::coroutine_handle<> continuation;
    std::exception_ptr error;
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  // Awaiting a routine runs it as a child; the parent goes on when the child ends.
  struct ChildAwaiter {
    Handle child;
    bool await_ready() noexcept { return !child || child.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume();
  };

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, nullptr)) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = std::exchange(o.h_, nullptr);
    }
    return *this;
  }
  ~Routine() {
    if (h_) h_.destroy();
  }
  ChildAwaiter operator co_await() && noexcept { return ChildAwaiter{h_}; }
  Handle Release() { return std::exchange(h_, nullptr); }
  bool Valid() const { return static_cast<bool>(h_); }

 private:
  Handle h_;
};

// What a suspended routine waits for. Signal: a condition another step of the routine phase sets
// (a task completing), checked in every routine phase, the one the wait began in included.
enum class WaitKind { None, Frames, ScaledSeconds, RealSeconds, Until, Signal };

struct RoutineState {
  uint64_t id = 0;
  Routine::Handle root;
  std::coroutine_handle<> leaf;
  Component* host = nullptr;
  std::shared_ptr<struct LifeToken> hostToken;
  WaitKind wait = WaitKind::None;
  int64_t waitFrame = 0;       // frame the wait was registered in
  int64_t frames = 0;
  double startTime = 0;
  double seconds = 0;
  std::function<bool()> until;
  bool running = false;        // inside resume()
  bool stopRequested = false;
  bool finished = false;
  ~RoutineState();
};

// A started routine; stopping a finished one does nothing.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> s) : state_(std::move(s)) {}
  bool IsRunning() const;
  explicit operator bool() const { return IsRunning(); }
  std::shared_ptr<RoutineState> Lock() const { return state_.lock(); }

 private:
  std::weak_ptr<RoutineState> state_;
};

// Awaitables.
struct WaitFrames {
  int64_t frames = 1;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};
// One frame: resumes in the next frame's routine phase.
inline WaitFrames NextFrame() { return WaitFrames{1}; }

struct WaitSeconds {
  double seconds = 0;  // scaled game time
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

struct WaitRealtime {
  double seconds = 0;  // unscaled time
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

struct WaitUntil {
  std::function<bool()> predicate;  // checked once a frame from the next frame on
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

struct WaitWhile {
  std::function<bool()> predicate;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

}  // namespace engine
