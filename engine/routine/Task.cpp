/*
 * Connects tasks to the current engine's scheduler: Post queues work and late continuations, and
 * AwaitFlag parks a routine until its task's flag is set.
 */
#include "engine/routine/Task.h"

#include "engine/host/Engine.h"
#include "engine/log/Debug.h"

namespace engine::task_detail {

void Post(std::function<void()> call) { Engine::Get().scheduler.Post(std::move(call)); }

void RunContinuation(const std::shared_ptr<LifeToken>& host, const std::function<void()>& call) {
  if (host && !host->alive) return;
  Debug::RunLogged("Task continuation", call);
}

void AwaitFlag(Routine::Handle routine, std::shared_ptr<const bool> done) {
  RoutineState* s = routine.promise().state;
  if (!s) return;
  // Shares ownership of the flag, so polling does not depend on the task handle.
  s->until = [done = std::move(done)] { return *done; };
  s->leaf = routine;
  Engine::Get().scheduler.RegisterWait(s, WaitKind::Signal);
}

}  // namespace engine::task_detail
