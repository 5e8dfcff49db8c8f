// Tasks: completion in the routine phase, continuations in order, failures, hosts that go, and
// routines that await a task.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "CallProbe.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Task.h"
#include "support/EngineFixture.h"

using engine::Routine;
using engine::Task;
using enginetest::CallLog;
using enginetest::MakeProbed;
using enginetest::Probe;
using Strings = std::vector<std::string>;

namespace {

class Tasks : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    host_ = MakeProbed(log, "Host");
    RunFrames(2);  // the probe's own start is over
    log.Clear();
  }
  // A task of n that notes "work" when it runs.
  Task<int> Counted(int n) {
    return Task<int>::Run([this, n] {
      log.Note("work");
      return n;
    });
  }
  // The log without the fixed steps, which some frames have and others not.
  Strings Seen() const {
    Strings out;
    for (const std::string& call : log.Calls())
      if (call.find(".FixedUpdate") == std::string::npos) out.push_back(call);
    return out;
  }
  CallLog log;
  Probe* host_ = nullptr;
};

TEST_F(Tasks, WorkRunsAndTheTaskCompletesInTheNextRoutinePhase) {
  // Started between frames: nothing runs inside Run; the next frame's routine phase completes it,
  // after that frame's Update and before its LateUpdate.
  Task<int> between = Counted(7);
  EXPECT_TRUE(between.Valid());
  EXPECT_FALSE(between.IsCompleted());
  EXPECT_TRUE(Seen().empty());
  EXPECT_THROW(between.Result(), std::logic_error);
  between.ContinueWith([this](const Task<int>& t) { log.Note("done " + std::to_string(t.Result())); });
  RunFrames(1);
  EXPECT_EQ(Seen(), (Strings{"Host.Update", "work", "done 7", "Host.LateUpdate"}));
  EXPECT_TRUE(between.IsCompleted());
  EXPECT_FALSE(between.IsFaulted());
  EXPECT_EQ(between.Result(), 7);

  // Started inside an Update: completed in that same frame's routine phase.
  log.Clear();
  Task<int> inUpdate;
  host_->On("Update", [&](Probe&) {
    if (!inUpdate.Valid()) inUpdate = Counted(8);
  });
  RunFrames(1);
  EXPECT_EQ(Seen(), (Strings{"Host.Update", "work", "Host.LateUpdate"}));
  EXPECT_EQ(inUpdate.Result(), 8);
  host_->On("Update", nullptr);

  // Started inside a routine phase (from a continuation): waits for the next frame's phase.
  log.Clear();
  Task<int> chained;
  Counted(1).ContinueWith([&](const Task<int>&) { chained = Counted(2); });
  RunFrames(1);
  ASSERT_TRUE(chained.Valid());
  EXPECT_FALSE(chained.IsCompleted());
  RunFrames(1);
  EXPECT_EQ(chained.Result(), 2);
  EXPECT_EQ(log.Count("work", ""), 2);
}

TEST_F(Tasks, ContinuationsRunInTheOrderAddedAndLateOnesInTheNextPhase) {
  Task<int> task = Counted(3);
  for (const char* name : {"first", "second", "third"})
    task.ContinueWith([this, name](const Task<int>& t) { log.Note(std::string(name) + " " + std::to_string(t.Result())); });
  // One that throws is logged; those after it still run.
  task.ContinueWith([](const Task<int>&) { throw std::runtime_error("broken handler"); });
  task.ContinueWith([this](const Task<int>&) { log.Note("after the broken one"); });
  RunFrames(1);
  EXPECT_EQ(Seen(), (Strings{"Host.Update", "work", "first 3", "second 3", "third 3", "after the broken one",
                                  "Host.LateUpdate"}));
  EXPECT_TRUE(LogContains("Task continuation threw: broken handler"));

  // Added to a completed task: not at once, in the next routine phase, still in order.
  log.Clear();
  task.ContinueWith([this](const Task<int>&) { log.Note("late a"); });
  task.ContinueWith([this](const Task<int>&) { log.Note("late b"); });
  EXPECT_TRUE(Seen().empty());
  RunFrames(1);
  EXPECT_EQ(Seen(), (Strings{"Host.Update", "late a", "late b", "Host.LateUpdate"}));
  RunFrames(2);
  EXPECT_EQ(log.Count("late a", ""), 1) << "each continuation runs once";
}

TEST_F(Tasks, WorkThatThrowsFaultsTheTask) {
  Task<std::string> task = Task<std::string>::Run([]() -> std::string { throw std::out_of_range("no such row"); });
  bool sawFault = false;
  task.ContinueWith([&](const Task<std::string>& t) {
    sawFault = t.IsFaulted();
    EXPECT_THROW(t.Result(), std::out_of_range);
  });
  RunFrames(1);
  EXPECT_TRUE(sawFault);
  EXPECT_TRUE(task.IsCompleted());
  EXPECT_TRUE(task.IsFaulted());
  EXPECT_NE(task.Error(), nullptr);
  EXPECT_THROW(task.Result(), std::out_of_range);
  // An empty task never completes and takes continuations without running them.
  Task<int> none;
  none.ContinueWith([this](const Task<int>&) { log.Note("never"); });
  RunFrames(1);
  EXPECT_FALSE(none.Valid());
  EXPECT_FALSE(none.IsCompleted());
  EXPECT_EQ(log.Count("never", ""), 0);
}

TEST_F(Tasks, AContinuationWhoseHostIsGoneIsDropped) {
  Probe* gone = MakeProbed(log, "Gone");
  Probe* stays = MakeProbed(log, "Stays");
  Task<int> task = Counted(5);
  task.ContinueWith(gone, [this](const Task<int>&) { log.Note("gone ran"); });
  task.ContinueWith(stays, [this](const Task<int>&) { log.Note("stays ran"); });
  engine::DestroyImmediate(gone->gameObject());
  RunFrames(1);
  EXPECT_EQ(log.Count("gone ran", ""), 0);
  EXPECT_EQ(log.Count("stays ran", ""), 1);
  EXPECT_EQ(task.Result(), 5);

  // A host whose destruction waits for the frame's end is still there in its routine phase.
  task.ContinueWith(stays, [this](const Task<int>&) { log.Note("stays late"); });
  engine::Destroy(stays->gameObject());
  RunFrames(1);
  EXPECT_EQ(log.Count("stays late", ""), 1);
  // Added after completion, for a host gone before the next phase.
  Probe* third = MakeProbed(log, "Third");
  task.ContinueWith(third, [this](const Task<int>&) { log.Note("third ran"); });
  engine::DestroyImmediate(third->gameObject());
  RunFrames(2);
  EXPECT_EQ(log.Count("third ran", ""), 0);
}

Routine AwaitAndNote(CallLog* log, Task<int> task) {
  log->Note("awaiting");
  const int value = co_await task;
  log->Note("resumed " + std::to_string(value));
}

Routine AwaitAFault(CallLog* log, Task<int> task) {
  try {
    (void)co_await task;
  } catch (const std::runtime_error& e) {
    log->Note(std::string("caught ") + e.what());
  }
}

TEST_F(Tasks, ARoutineAwaitingATaskResumesInThePhaseItCompletesIn) {
  Task<int> task = Counted(9);
  host_->StartRoutine(AwaitAndNote(&log, task));
  RunFrames(1);
  EXPECT_EQ(Seen(), (Strings{"awaiting", "Host.Update", "work", "resumed 9", "Host.LateUpdate"}));

  // A completed task goes on without a wait; a faulted one throws into the routine.
  log.Clear();
  host_->StartRoutine(AwaitAndNote(&log, task));
  EXPECT_EQ(Seen(), (Strings{"awaiting", "resumed 9"}));
  log.Clear();
  host_->StartRoutine(AwaitAFault(&log, Task<int>::Run([]() -> int { throw std::runtime_error("bad bytes"); })));
  RunFrames(1);
  EXPECT_EQ(log.Count("caught bad bytes", ""), 1);
}

TEST_F(Tasks, ARoutineWhoseHostGoesStopsAndTheTaskStillCompletes) {
  Probe* gone = MakeProbed(log, "Gone");
  Task<int> task = Counted(4);
  gone->StartRoutine(AwaitAndNote(&log, task));
  task.ContinueWith([this](const Task<int>&) { log.Note("continued"); });
  engine::DestroyImmediate(gone->gameObject());
  RunFrames(2);
  EXPECT_EQ(log.Count("awaiting", ""), 1);
  EXPECT_EQ(log.Count("resumed 4", ""), 0);
  EXPECT_EQ(log.Count("continued", ""), 1);
  EXPECT_EQ(task.Result(), 4);
  EXPECT_EQ(engine().scheduler.RunningCount(), 0u);
}

TEST_F(Tasks, WorkNotYetRunIsDroppedWithTheEngine) {
  auto ran = std::make_shared<bool>(false);
  Task<int> task = Task<int>::Run([ran] {
    *ran = true;
    return 1;
  });
  StopHost();
  EXPECT_FALSE(*ran);
  EXPECT_FALSE(task.IsCompleted());
  EXPECT_EQ(ran.use_count(), 1) << "the queued work is released";
}

}  // namespace
