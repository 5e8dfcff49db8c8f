// The token events' bonus badge: the bonus at the current target, reached and not yet claimed.
#include "support/GameFixture.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "events/TokenEventManager.h"

namespace {

using testing_support::GameTest;

// Checks when the token events' bonus badge is lit, by filling the manager's event list by hand
// and asking CheckBonusRewardNotice with a code or without one. SetUp turns IsDevServer on because
// the answer is false without it. TearDown empties the list and turns the flag off, since both
// live outside the test object.
class TokenBonusNoticeTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    registry().IsDevServer = true;
  }
  void TearDown() override {
    tokens().TokenEventList.clear();
    registry().IsDevServer = false;
    GameTest::TearDown();
  }
  TokenEventManager& tokens() { return Managers::TokenEvent(); }

  // Lists an event with its spent total, the current target and its bonuses (target, claimed).
  TokenEventData& List(std::string code, double spent, double target, std::vector<std::pair<int32_t, bool>> bonuses) {
    auto event = std::make_shared<TokenEventData>();
    event->TokenEventCode = std::move(code);
    event->TokenBonusValue = spent;
    event->TokenTargetBonusValue = target;
    for (const auto& [bonusTarget, claimed] : bonuses) {
      TokenEvent_Bonus bonus;
      bonus.Bonus_Target = bonusTarget;
      bonus.Bonus_Get = claimed;
      event->TokenEventBonusList.push_back(bonus);
    }
    tokens().TokenEventList.push_back(event);
    // The list shares ownership of the event, so the returned reference stays good for as long as
    // the event is listed.
    return *event;
  }
};

struct BonusCase {
  const char* name;
  double spent;
  double target;
  std::vector<std::pair<int32_t, bool>> bonuses;
  bool notice;
};

TEST_F(TokenBonusNoticeTest, OneEventByCode) {
  // The badge needs a bonus whose target equals the event's current target, enough spent to reach
  // it and no claim yet. With 500 spent and a target of 300, for example, neither 100 nor 200
  // matches, so it stays dark.
  const BonusCase cases[] = {
      {"reached and unclaimed", 100, 100, {{100, false}, {200, false}}, true},
      {"passed", 150, 100, {{100, false}, {200, false}}, true},
      {"not reached", 99, 100, {{100, false}, {200, false}}, false},
      {"claimed", 150, 100, {{100, true}, {200, false}}, false},
      {"no bonus at the target", 500, 300, {{100, false}, {200, false}}, false},
      {"no bonuses", 500, 0, {}, false},
      // The first bonus with the target decides.
      {"first of equal targets claimed", 150, 100, {{100, true}, {100, false}}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Leaves one event per case, which is why the call with the code and the call without it must
    // agree.
    tokens().TokenEventList.clear();
    List("Event_A", c.spent, c.target, c.bonuses);
    EXPECT_EQ(tokens().CheckBonusRewardNotice("Event_A"), c.notice);
    EXPECT_EQ(tokens().CheckBonusRewardNotice(), c.notice);
  }
}

TEST_F(TokenBonusNoticeTest, AnyListedEventWithoutCodeAndUnlistedCodes) {
  // Event_A has spent 10 of 100 and Event_B 200 of 200, so the call without a code is true through
  // Event_B alone. A code that is not listed gives false.
  List("Event_A", 10, 100, {{100, false}});
  List("Event_B", 200, 200, {{200, false}});
  EXPECT_TRUE(tokens().CheckBonusRewardNotice());
  EXPECT_FALSE(tokens().CheckBonusRewardNotice("Event_A"));
  EXPECT_TRUE(tokens().CheckBonusRewardNotice("Event_B"));
  EXPECT_FALSE(tokens().CheckBonusRewardNotice("Event_C"));
}

TEST_F(TokenBonusNoticeTest, FalseOffTheDevelopmentServer) {
  List("Event_A", 200, 200, {{200, false}});
  // The event listed above would light the badge, so the flag alone makes both answers false.
  registry().IsDevServer = false;
  EXPECT_FALSE(tokens().CheckBonusRewardNotice());
  EXPECT_FALSE(tokens().CheckBonusRewardNotice("Event_A"));
}

}  // namespace
