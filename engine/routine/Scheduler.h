#pragma once
// Runs routines: starts them, resumes them in the routine phase, stops them with their host. The
// routine phase first runs the calls posted before it (the work and continuations of tasks), then
// the routines.
#include <functional>
#include <memory>
#include <vector>

#include "engine/routine/Routine.h"

namespace engine {

class Scheduler {
 public:
  ~Scheduler();
  // Runs the routine at once up to its first wait. host may be null (stopped only by handle).
  RoutineHandle Start(Component* host, Routine routine);
  void Stop(const RoutineHandle& handle);
  void StopAll(const Component* host);
  // A call for the next routine phase; calls posted while a phase runs wait for the one after.
  void Post(std::function<void()> call);
  // The routine phase of a frame.
  void Step(int64_t frame, double scaledTime, double unscaledTime);
  std::size_t RunningCount() const;
  void Clear();

  // Used by the awaitables.
  void RegisterWait(RoutineState* s, WaitKind kind);

 private:
  void Resume(const std::shared_ptr<RoutineState>& s);
  void Finish(const std::shared_ptr<RoutineState>& s);
  bool Ready(RoutineState& s, int64_t frame, double scaledTime, double unscaledTime);

  std::vector<std::shared_ptr<RoutineState>> states_;
  std::vector<std::function<void()>> posted_;
  uint64_t nextId_ = 1;
};

}  // namespace engine
