#pragma once
// One-shot timers known by name, on real (unscaled) time: arming a name first cancels a pending
// timer of that name, so each name has at most one pending timer. Due timers fire from a frame
// hook, in the order they fall due (arming order among equal times); one armed while timers fire
// waits at least for the next frame. The owner keeps the object;
// destroying it cancels everything.
//   NamedTimers timers;
//   timers.Arm("Reload", 0.5, [] { ... });
//   timers.IsPending("Reload");   // true until it fires or is cancelled
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine::platform {

class NamedTimers {
 public:
  NamedTimers() = default;
  NamedTimers(const NamedTimers&) = delete;
  NamedTimers& operator=(const NamedTimers&) = delete;
  ~NamedTimers();

  void Arm(const std::string& name, double seconds, std::function<void()> action);
  void Cancel(const std::string& name);
  void CancelAll();
  bool IsPending(const std::string& name) const;
  // Seconds left until the named timer fires (negative: none pending).
  double Remaining(const std::string& name) const;

 private:
  struct State;
  std::shared_ptr<State> state_;
};

}  // namespace engine::platform
