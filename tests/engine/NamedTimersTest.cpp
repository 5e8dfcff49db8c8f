// Named one-shot timers: one pending timer per name, real time, firing order, and cancelling.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/NamedTimers.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"

namespace {

using engine::platform::NamedTimers;

class NamedTimersTest : public testing_support::EngineTest {
 protected:
  // The callback keeps a pointer to the fixture and its own copy of the text, so it may run long
  // after Note returns. The tests hold their timers in locals, which are gone before the fixture
  // and its list.
  std::function<void()> Note(std::string what) {
    return [this, what] { fired.push_back(what); };
  }
  std::vector<std::string> fired;
};

TEST_F(NamedTimersTest, ArmingANameReplacesItsPendingTimer) {
  NamedTimers timers;
  timers.Arm("Load", 1, Note("first"));
  timers.Arm("Load", 2, Note("second"));
  timers.Arm("Other", 1.5, Note("other"));
  EXPECT_NEAR(timers.Remaining("Load"), 2, 1e-9);
  // At 1.2 s the replaced one-second timer would already have fired, while the others wait for 1.5
  // and 2.
  RunFor(1.2);
  EXPECT_TRUE(fired.empty()) << "the first Load was cancelled by the second";
  // Now at 1.6 s, between the two remaining deadlines.
  RunFor(0.4);
  EXPECT_EQ(fired, std::vector<std::string>{"other"});
  RunFor(0.5);
  EXPECT_EQ(fired, (std::vector<std::string>{"other", "second"}));
  EXPECT_FALSE(timers.IsPending("Load"));
  EXPECT_LT(timers.Remaining("Load"), 0);
}

TEST_F(NamedTimersTest, RealTimeOrderAndTimersArmedWhileFiring) {
  NamedTimers timers;
  // With simulated time stopped, only timers that count real time can still fire.
  engine::Time::SetTimeScale(0);
  // B is armed before A, so firing in name order would give a different result.
  timers.Arm("B", 0.5, Note("B"));
  timers.Arm("A", 0.5, Note("A"));
  timers.Arm("C", 0.2, [&] {
    fired.push_back("C");
    // Armed from a firing timer, even with no wait: fires in a later frame.
    timers.Arm("D", 0, Note("D"));
  });
  ASSERT_TRUE(RunUntil([&] { return !fired.empty(); }, 1));
  EXPECT_EQ(fired, std::vector<std::string>{"C"});
  EXPECT_TRUE(timers.IsPending("D"));
  RunFrames(1);
  EXPECT_EQ(fired, (std::vector<std::string>{"C", "D"}));
  RunFor(0.1);
  RunFor(0.3);
  EXPECT_EQ(fired, (std::vector<std::string>{"C", "D", "B", "A"})) << "equal times fire in arming order";
}

TEST_F(NamedTimersTest, CancelAndDestructionStopPendingTimers) {
  auto timers = std::make_unique<NamedTimers>();
  timers->Arm("X", 0.1, Note("X"));
  timers->Arm("Y", 0.1, Note("Y"));
  timers->Arm("Z", 0.1, Note("Z"));
  timers->Cancel("X");
  RunFor(0.2);
  EXPECT_EQ(fired, (std::vector<std::string>{"Y", "Z"}));
  // A name that has fired can be armed again. CancelAll drops this one, and W, armed after it, is
  // left for the destructor to stop.
  timers->Arm("Y", 0.1, Note("Y2"));
  timers->CancelAll();
  timers->Arm("W", 0.1, Note("W"));
  timers.reset();
  RunFor(0.5);
  EXPECT_EQ(fired, (std::vector<std::string>{"Y", "Z"}));
}

TEST_F(NamedTimersTest, ATimerMayDestroyItsOwner) {
  auto timers = std::make_unique<NamedTimers>();
  // The callback destroys the timers object while that object is firing it. "After" is due at the
  // same moment but was armed later, so it must be dropped with its owner.
  timers->Arm("Self", 0.1, [&] { timers.reset(); });
  timers->Arm("After", 0.1, Note("After"));
  RunFor(0.5);
  EXPECT_EQ(timers, nullptr);
  EXPECT_TRUE(fired.empty());
}

}  // namespace
