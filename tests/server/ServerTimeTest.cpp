// The game clock with a scripted time client: the device clock until a query succeeds, the two
// servers alternating after failures, retries once a second of fixed steps, and the synchronised
// clock advancing with fixed steps only.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/host/Engine.h"
#include "engine/net/Ntp.h"
#include "engine/time/Time.h"
#include "server/ServerTime.h"
#include "support/EngineFixture.h"
#include "support/GameFixture.h"

namespace {

using engine::DateTime;
using engine::TimeSpan;

// Answers from a script; an empty script fails every query.
class ScriptedNtp : public engine::net::NtpClient {
 public:
  engine::net::NtpAnswer Query(const std::string& host, uint16_t port, int timeout) override {
    asked.push_back(host + ":" + std::to_string(port));
    timeouts.push_back(timeout);
    engine::net::NtpAnswer a;
    if (!answers.empty()) {
      const double ms = answers.front();
      answers.pop_front();
      if (ms >= 0) {
        a.ok = true;
        a.milliseconds = ms;
        return a;
      }
    }
    a.error = "no answer";
    return a;
  }
  std::deque<double> answers;
  std::vector<std::string> asked;
  std::vector<int> timeouts;
};

// Milliseconds since 1900 of a UTC moment.
double NtpMs(DateTime utc) { return static_cast<double>((utc - DateTime(1900, 1, 1)).Ticks() / TimeSpan::kTicksPerMillisecond); }

class ServerTimeTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ntp = std::make_shared<ScriptedNtp>();
    ServerTime::SetNtpClient(ntp);
    ServerTime::SetSettings({{"time.one", 1123}, {"time.two", 2123}, 1000});
    auto& clock = engine().clock;
    clock.SetUtcOffset(TimeSpan::FromHours(9));
    clock.SetUtcNow(DateTime(2024, 3, 1, 12, 0, 0));
    clock.SetFollowsFrames(false);
  }
  // Fixed steps as the registry makes them: UpdateCache inside each step.
  void FixedSteps(int n) {
    auto& t = engine().time;
    for (int i = 0; i < n; ++i) {
      t.inFixedStep = true;
      ServerTime::UpdateCache();
      t.inFixedStep = false;
    }
  }
  // The number of fixed steps after which the retry timer first passes one second.
  static int StepsPerRetry() {
    float timer = 0;
    int steps = 0;
    while (true) {
      ++steps;
      timer += 0.02f;
      if (timer > 1.0f) return steps;
    }
  }
  std::shared_ptr<ScriptedNtp> ntp;
};

TEST_F(ServerTimeTest, WithoutNetworkTheClockIsTheDeviceClockAndServersAlternate) {
  EXPECT_EQ(ServerTime::Now(), DateTime(2024, 3, 1, 21, 0, 0));
  // Step until four queries were made, noting the step of each.
  std::vector<int> at;
  for (int step = 1; step <= 400 && at.size() < 4; ++step) {
    const std::size_t before = ntp->asked.size();
    FixedSteps(1);
    if (ntp->asked.size() != before) at.push_back(step);
  }
  ASSERT_EQ(at.size(), 4u);
  EXPECT_EQ(at[0], StepsPerRetry());  // the first after just over a second
  for (std::size_t i = 1; i < at.size(); ++i) {
    // then once a second: the timer keeps its remainder
    EXPECT_GE(at[i] - at[i - 1], 49);
    EXPECT_LE(at[i] - at[i - 1], 51);
  }
  EXPECT_EQ(ntp->asked, (std::vector<std::string>{"time.one:1123", "time.two:2123", "time.one:1123", "time.two:2123"}));
  EXPECT_EQ(ntp->timeouts, (std::vector<int>{1000, 1000, 1000, 1000}));
  EXPECT_EQ(ServerTime::Clock().failNum, 4);
  EXPECT_FALSE(ServerTime::Clock().isInitialized);
  EXPECT_EQ(LogCount("Could not get time.one time"), 2);
  EXPECT_EQ(LogCount("Could not get time.two time"), 2);
  EXPECT_EQ(LogCount("Time pulled from the Local!"), 4);
  // Still the device clock, which tests move freely.
  engine().clock.Advance(TimeSpan::FromHours(1));
  EXPECT_EQ(ServerTime::Now(), DateTime(2024, 3, 1, 22, 0, 0));
}

TEST_F(ServerTimeTest, ASuccessfulQueryFixesTheClockToFixedSteps) {
  ntp->answers = {-1, NtpMs(DateTime(2030, 6, 15, 3, 0, 0, 250))};
  ServerTime::Init();  // fails on the first server
  ServerTime::Init();  // the second answers
  EXPECT_EQ(ntp->asked, (std::vector<std::string>{"time.one:1123", "time.two:2123"}));
  EXPECT_TRUE(ServerTime::Clock().isInitialized);
  EXPECT_TRUE(LogContains("Time pulled from time.two"));
  EXPECT_TRUE(LogContains("Time pulled from the internet!"));
  // UTC plus the device's offset.
  EXPECT_EQ(ServerTime::Now(), DateTime(2030, 6, 15, 12, 0, 0, 250));
  engine().clock.Advance(TimeSpan::FromDays(3));
  EXPECT_EQ(ServerTime::Now(), DateTime(2030, 6, 15, 12, 0, 0, 250));
  FixedSteps(50);
  EXPECT_NEAR((ServerTime::Now() - DateTime(2030, 6, 15, 12, 0, 0, 250)).TotalSeconds(), 1.0, 1e-5);
  // No more queries while synchronised.
  FixedSteps(500);
  EXPECT_EQ(ntp->asked.size(), 2u);
}

TEST_F(ServerTimeTest, AFailedInitReturnsToTheDeviceClock) {
  ntp->answers = {NtpMs(DateTime(2030, 1, 1))};
  ServerTime::Init();
  ASSERT_TRUE(ServerTime::Clock().isInitialized);
  ServerTime::Init();  // resume without network
  EXPECT_FALSE(ServerTime::Clock().isInitialized);
  EXPECT_EQ(ServerTime::Now(), DateTime(2024, 3, 1, 21, 0, 0));
}

TEST_F(ServerTimeTest, SimulatedTimeWins) {
  ServerTime::SetSimulatedTime(DateTime(2001, 2, 3, 4, 5, 6));
  EXPECT_EQ(ServerTime::Now(), DateTime(2001, 2, 3, 4, 5, 6));
  EXPECT_EQ(ServerTime::CurrentTime(), DateTime(2024, 3, 1, 21, 0, 0));
}

TEST_F(ServerTimeTest, GameDaysRunFromEightToEight) {
  const int today = ServerTime::Today();
  // 1 March 2024 is day 45352 of the automation calendar.
  EXPECT_EQ(today, 45352);
  ServerTime::SetSimulatedTime(DateTime(2024, 3, 1, 7, 59, 59));
  EXPECT_EQ(ServerTime::Day(), 45351);
  ServerTime::SetSimulatedTime(DateTime(2024, 3, 1, 8, 0, 0));
  EXPECT_EQ(ServerTime::Day(), 45352);
}

TEST_F(ServerTimeTest, NoHostsSetMeansNoQueryLeavesTheMachine) {
  StopHost();
  StartHost();  // default settings, real UDP client
  EXPECT_EQ(ServerTime::Settings().google.host, "");
  EXPECT_EQ(ServerTime::Settings().receiveTimeoutMilliseconds, 1000);
  EXPECT_EQ(ServerTime::NetTime(ServerTime::Settings().google), -1);
  EXPECT_TRUE(LogContains("no time server host set"));
  EXPECT_EQ(ServerTime::Clock().failNum, 1);
}

class ServerTimeInGameTest : public testing_support::GameTest {};

TEST_F(ServerTimeInGameTest, TheRegistrysFixedStepsRetryOnceASecondUntilOneSucceeds) {
  auto ntp = std::make_shared<ScriptedNtp>();
  ntp->answers = {-1, NtpMs(DateTime(2031, 1, 1))};
  ServerTime::SetNtpClient(ntp);
  ServerTime::SetSettings({{"a", 1}, {"b", 2}, 1000});
  const auto before = ServerTime::Clock();
  RunFor(1.0);
  RunFor(1.0);
  RunFor(3.0);
  // Whatever ran before the client was set, from then on: one failure, one success, then quiet.
  EXPECT_EQ(ntp->asked, (std::vector<std::string>{before.failNum % 2 == 0 ? "a:1" : "b:2",
                                                  before.failNum % 2 == 0 ? "b:2" : "a:1"}));
  EXPECT_TRUE(ServerTime::Clock().isInitialized);
  const DateTime synced = DateTime(2031, 1, 1) + engine().clock.UtcOffset();
  EXPECT_GT(ServerTime::Now(), synced);
  EXPECT_LT(ServerTime::Now(), synced + TimeSpan::FromSeconds(4));
}

}  // namespace
