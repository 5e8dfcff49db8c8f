// The start-up against the local server: exactly the announced passes, token events, quests and
// attendance events are listed from the sample's event list, and a server that announces nothing
// lists none (each attendance event's code logged).
#include "server/BootFixture.h"

#include <string>
#include <vector>

#include "events/AttendEventManager.h"
#include "events/EventDailyMissionManager.h"
#include "events/PassManager.h"
#include "events/TokenEventManager.h"
#include "missions/LevelUpMissionManager.h"
#include "server/EventLogic.h"

namespace {

using testing_support::BootTest;

class EventStartupTest : public BootTest {
 protected:
  // Boots until the staged initialisation has passed the events' steps.
  void BootPastTheEvents() {
    StartGame();
    ASSERT_TRUE(BootToReady());
    ASSERT_TRUE(RunUntil([] { return LogContains("[AttendEvent]") || !Managers::AttendEvent().AttendEventList().empty(); }, 10));
    RunFor(1);
  }
  static bool LogContains(std::string_view text) { return engine::Debug::Contains(text); }

  static std::vector<std::string> Passes() {
    std::vector<std::string> out;
    for (const auto& p : Managers::Pass().SeasonPassList()) out.push_back(p.PassName);
    return out;
  }
  static std::vector<std::string> Tokens() {
    std::vector<std::string> out;
    for (const auto& e : Managers::TokenEvent().TokenEventList) out.push_back(e->TokenEventCode);
    return out;
  }
  static std::vector<std::string> Quests() {
    std::vector<std::string> out;
    for (const auto& e : Managers::EventDailyMission().EventDailyMissionList()) out.push_back(e.EventCode);
    return out;
  }
  static std::vector<std::string> Attendances() {
    std::vector<std::string> out;
    for (const auto& e : Managers::AttendEvent().AttendEventList()) out.push_back(e.AttendEventCode);
    return out;
  }
};

TEST_F(EventStartupTest, TheSampleEventListListsExactlyTheAnnouncedEvents) {
  BootPastTheEvents();
  EXPECT_EQ(Passes(), (std::vector<std::string>{"SeasonPass_Manco", "Event_Remodel"}));
  // The circus's window has ended, which the listing does not look at.
  EXPECT_EQ(Tokens(), (std::vector<std::string>{"Event_Hopi", "Event_Circus", "Event_Halloween25"}));
  EXPECT_EQ(Quests(), (std::vector<std::string>{"Event_Halloween25"}));
  EXPECT_EQ(Attendances(), (std::vector<std::string>{"Event_Fullmoon25", "Event_Remodel_Attend"}));
  EXPECT_FALSE(LogContains("[AttendEvent] Null AttendEvent Code"));
  // The first contact with the quests sets today's date at noon.
  const auto* quest = Managers::EventDailyMission().FindEvent("Event_Halloween25");
  ASSERT_NE(quest, nullptr);
  EXPECT_EQ(quest->CurToday, 1);
  EXPECT_EQ(quest->AccessDate.substr(10), " 12:00:00");
  // The pass levels start at 1 from no experience.
  EXPECT_EQ(Managers::Pass().SeasonPassList()[0].PassExp.CurLv, 1);
}

TEST_F(EventStartupTest, AServerThatAnnouncesNothingListsNoEvent) {
  server->Stop();
  localserver::LocalServerOptions options;
  options.contentRoot = engine::DefaultContentRoot();
  options.clock = [this] { return serverNow.load(); };
  options.noEvents = true;
  server = std::make_unique<localserver::LocalServer>(options);
  std::string error;
  ASSERT_TRUE(server->Start(&error)) << error;

  BootPastTheEvents();
  ASSERT_TRUE(EventLogic::EventList.has_value());
  EXPECT_TRUE(EventLogic::EventList->empty());
  EXPECT_TRUE(Passes().empty());
  EXPECT_TRUE(Tokens().empty());
  EXPECT_TRUE(Quests().empty());
  EXPECT_TRUE(Attendances().empty());
  EXPECT_TRUE(LogContains("[AttendEvent] Null AttendEvent Code : Event_Fullmoon25"));
  EXPECT_TRUE(LogContains("[AttendEvent] Null AttendEvent Code : Event_Remodel_Attend"));
}

}  // namespace
