// Mission reports through the mission hub reach the listed passes and event quests of the sample
// content, and the token events' earning ways; reports of other keys reach none of them.
#include "missions/MissionTestFixture.h"

#include <vector>

#include "data/handlers/EventDataHandler.h"
#include "events/EventDailyMissionManager.h"
#include "events/PassManager.h"
#include "events/TokenEventManager.h"
#include "server/EventLogic.h"
#include "server/ServerRecords.h"
#include "state/records/Json_Client_EventDailyMission.h"
#include "state/records/Json_Client_SeasonPass.h"

namespace {

using testing_support::MissionTest;

class EventReportsTest : public MissionTest {
 protected:
  void SetUp() override {
    MissionTest::SetUp();
    EventData e;
    e.payload = "SeasonPass_Manco;Event_Remodel;Event_Halloween25";
    e.end_at = 4000000000;
    EventLogic::EventList = std::vector<EventData>{e};
    Managers::Pass().Init();
    Managers::TokenEvent().Init();
    Managers::EventDailyMission().Init();
  }
  void TearDown() override {
    EventLogic::EventList.reset();
    Managers::TokenEvent().TokenEventList.clear();
    MissionTest::TearDown();
  }
};

TEST_F(EventReportsTest, AReportCountsForThePassTheQuestsAndTheTokens) {
  Managers::Mission().ReceiveReport("SellFood", 5, false);
  // The season pass's sell mission (target 10) and not the remodel pass's, which lists it later.
  EXPECT_EQ(DataFinder::Pass().FindClientSeasonPassBy(10000)->PassMissionState.substr(0, 18), "0/False@5/False@0/");
  EXPECT_EQ(DataFinder::Pass().FindClientSeasonPassBy(10001)->PassMissionState, "0/False@0/False@0/False");
  // Day 3's sell quest (target 100) counts though day 3 is not open.
  EXPECT_EQ(DataFinder::Event().FindClientEventDailyMissionBy(1)->DailyState_3.substr(0, 8), "5/False@");

  Managers::Mission().ReceiveReport("Remodel_CookwareLv", 37, false);
  EXPECT_EQ(DataFinder::Pass().FindClientSeasonPassBy(10001)->PassExp, 37);

  Managers::Mission().ReceiveReport("Delivery", 2, false);
  EXPECT_EQ(Managers::TokenEvent().GetTokenEventValueBy("Event_Halloween25"), 30) << "15 a delivery";
}

}  // namespace
