#pragma once
// Tasks: a result that arrives later, on the main thread.
//   Task<Bytes> t = Task<Bytes>::Run([text] { return Pack(text); });
//   t.ContinueWith(this, [](const Task<Bytes>& done) { Use(done.Result()); });
//   Routine Save() { Bytes b = co_await t; ... }
//
// - Run queues the work for the next routine phase of the frame loop (never inside the call that
//   started it). That phase runs it and completes the task with its value, or with the exception
//   it threw: the task is then faulted and Result() throws that exception again.
// - Continuations run in the routine phase the task completes in, in the order they were added.
//   One added to a task already complete runs in the next routine phase.
// - A continuation added with a host is dropped when the host is destroyed before it runs.
// - A continuation that throws is logged; the task's other continuations still run.
// - A routine awaiting a task resumes in the routine phase the task completes in (tasks complete
//   before that phase's routines run), with the value or the exception. An awaiting routine is
//   stopped with its host as any routine; the task completes all the same.
// - Work queued and not yet run is dropped with its host's engine.
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace engine {

namespace task_detail {
// Queues a call for the next routine phase of the current host's engine.
void Post(std::function<void()> call);
// Runs a continuation unless its host is gone; an exception it throws is logged.
void RunContinuation(const std::shared_ptr<LifeToken>& host, const std::function<void()>& call);
// Suspends a routine until the flag is set; checked in every routine phase from this one on.
void AwaitFlag(Routine::Handle routine, std::shared_ptr<const bool> done);
}  // namespace task_detail

template <class T>
class Task {
  static_assert(!std::is_void_v<T> && !std::is_reference_v<T>, "a task carries a value");
  struct State;

 public:
  using Continuation = std::function<void(const Task&)>;

  // No task at all: not valid, never completes.
  Task() = default;

  // Runs work() in the next routine phase and completes the task with what it returns or throws.
  template <class F>
  static Task Run(F work) {
    Task task;
    task.state_ = std::make_shared<State>();
    task_detail::Post([state = task.state_, work = std::move(work)]() mutable {
      try {
        state->value.emplace(work());
      } catch (...) {
        state->error = std::current_exception();
      }
      Complete(state);
    });
    return task;
  }

  bool Valid() const { return static_cast<bool>(state_); }
  bool IsCompleted() const { return state_ && *state_->done; }
  bool IsFaulted() const { return IsCompleted() && state_->error != nullptr; }
  // The failure of a faulted task (null otherwise).
  std::exception_ptr Error() const { return state_ ? state_->error : nullptr; }
  // The value; throws the task's failure when faulted, std::logic_error before completion.
  const T& Result() const {
    if (!IsCompleted()) throw std::logic_error("the task has not completed");
    if (state_->error) std::rethrow_exception(state_->error);
    return *state_->value;
  }

  // fn(task) once the task has completed. With a host, only while the host exists.
  void ContinueWith(const Object* host, Continuation fn) const {
    if (!state_) return;
    std::shared_ptr<LifeToken> token = host ? host->Token() : nullptr;
    if (*state_->done) {
      task_detail::Post([task = *this, token, fn = std::move(fn)] {
        task_detail::RunContinuation(token, [&] { fn(task); });
      });
      return;
    }
    state_->next.push_back({std::move(token), std::move(fn)});
  }
  void ContinueWith(Continuation fn) const { ContinueWith(nullptr, std::move(fn)); }

  struct Awaiter {
    std::shared_ptr<State> state;
    bool await_ready() const noexcept { return !state || *state->done; }
    void await_suspend(Routine::Handle h) const { task_detail::AwaitFlag(h, state->done); }
    T await_resume() const {
      if (!state) throw std::logic_error("awaiting no task");
      if (state->error) std::rethrow_exception(state->error);
      return *state->value;
    }
  };
  Awaiter operator co_await() const { return Awaiter{state_}; }

 private:
  struct Pending {
    std::shared_ptr<LifeToken> host;
    Continuation fn;
  };
  struct State {
    std::shared_ptr<bool> done = std::make_shared<bool>(false);
    std::optional<T> value;
    std::exception_ptr error;
    std::vector<Pending> next;
  };

  static void Complete(const std::shared_ptr<State>& state) {
    *state->done = true;
    Task task;
    task.state_ = state;
    // Continuations added while these run wait for the next phase (the task is complete now).
    std::vector<Pending> next = std::move(state->next);
    state->next.clear();
    for (const Pending& p : next) task_detail::RunContinuation(p.host, [&] { p.fn(task); });
  }

  std::shared_ptr<State> state_;
};

}  // namespace engine
