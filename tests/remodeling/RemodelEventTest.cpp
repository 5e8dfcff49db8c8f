// The remodel event popup: the attendance tab first and a second selection of a shown tab doing
// nothing; mission cards where only the first reached unpaid stamp can be tapped, a diamond step
// through the server with the mission records already marking it, the next stamp opening after the
// pay, the analytics name of the step, plain targets of row 12 and an empty card without a player
// row; the tabs' red dots.
#include "support/EventScreenFixture.h"
#include "support/ShippedTexts.h"

#include <memory>
#include <string>
#include <vector>

#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "core/popups/StandInPopup.h"
#include "data/DataFinder.h"
#include "data/handlers/RemodelingDataHandler.h"
#include "engine/platform/Analytics.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "events/AttendEventManager.h"
#include "missions/achievements/MissionStamp.h"
#include "remodeling/event/Box_RemodelingEventMission.h"
#include "remodeling/event/Popup_RemodelingEvent.h"
#include "remodeling/event/RemodelingCategory.h"
#include "remodeling/event/RemodelingEventPanels.h"
#include "server/EventLogic.h"
#include "server/PlayerLogic.h"
#include "server/ServerRecords.h"
#include "server/http/HttpManager.h"
#include "state/records/Json_Client_Event_Remodel_Mission.h"

namespace {


// Drives the real event popup through the UI manager against canned server replies, then reads its
// panels, cards and stamps directly. The fixture prepares the reply, the announced event and an
// empty analytics log; each test that needs a screen opens it and looks its cards up by row index.
// Player records are shared with the screen through DataFinder, so a test sets a count before
// opening and reads claim flags back from the same record after a tap.
class RemodelEventTest : public testing_support::EventScreenTest {
 protected:
  void SetUp() override {
    EventScreenTest::SetUp();
    // A fatal assertion in the base only returns from the base's SetUp, so without this check the
    // lines below would run on a half-built fixture.
    if (HasFatalFailure()) return;
    mem->Reply("cash/earn", 200, R"({"response":{}})");
    AnnounceEvents({"Event_Remodel_Attend"});
    Managers::AttendEvent().Init();
    engine::platform::Analytics::Clear();
  }
  // ShowPopup takes the short name while the instance is looked up with the "Popup_" prefix.
  // Returns null when no instance exists after half a second, so callers should assert before use.
  Popup_RemodelingEvent* Open() {
    Managers::UI().ShowPopup("RemodelingEvent");
    RunFor(0.5);
    engine::GameObject* go = Managers::UI().Popups().Instance("Popup_RemodelingEvent");
    return go ? go->GetComponent<Popup_RemodelingEvent>() : nullptr;
  }
  // Matches the data row's index, not the position in the list; null when no card shows that row.
  static Box_RemodelingEventMission* Card(Popup_RemodelingEvent& popup, int32_t index) {
    for (Box_RemodelingEventMission* box : popup._missionPanel->Boxes())
      if (box->ModelData().Index == index) return box;
    return nullptr;
  }
  static std::vector<StampStatus> Statuses(Box_RemodelingEventMission& card) {
    std::vector<StampStatus> out;
    for (MissionStamp* s : card.Stamps()) out.push_back(s->Status());
    return out;
  }
};

TEST_F(RemodelEventTest, OnlyTheFirstReachedStampPaysAndItsDiamondsCarryTheMarkedRecords) {
  // Set before the popup opens. With targets 5, 10 and 20, a count of 12 reaches two stamps but
  // not the third.
  DataFinder::Remodeling().FindClientRemodelMissionBy(5)->CurrentCount = 12;
  Popup_RemodelingEvent* popup = Open();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->CurrentCategory(), "RemodelingEventAttend");
  EXPECT_TRUE(popup->_attendPanel->gameObject()->activeSelf());
  EXPECT_EQ(popup->_attendPanel->Boxes().size(), 7u);
  EXPECT_TRUE(popup->_categoryDic.at("RemodelingEventMission")->_notice->activeSelf());
  popup->OnSelectCategory("RemodelingEventMission");
  popup->OnSelectCategory("RemodelingEventMission");  // shown already: nothing
  ASSERT_EQ(popup->_missionPanel->Boxes().size(), 7u);

  Box_RemodelingEventMission* card = Card(*popup, 5);
  ASSERT_NE(card, nullptr);
  using S = StampStatus;
  // The second target, 10, is reached too, yet its stamp stays in progress until the first is
  // paid.
  EXPECT_EQ(Statuses(*card), (std::vector<S>{S::StampAvailable, S::InProgress, S::InProgress}));
  // The bar follows the first unpaid stamp and caps the count at its target: 12 of 5 reads 5/5.
  EXPECT_EQ(card->_fillTMP->text(), "5/5");
  EXPECT_EQ(card->_fill->color, card->_completedColor);

  // Had this tap paid, the request count or the flags checked below would differ.
  card->Stamps()[1]->OnGainReward();  // not tappable yet
  card->Stamps()[0]->OnGainReward();
  RunFor(2);
  ASSERT_EQ(mem->CountTo("cash/earn"), 1);
  const auto call = mem->RequestsTo("cash/earn").back();
  EXPECT_NE(call.url.find("type=RemodelEvent_Mission&sub_id=10"), std::string::npos) << call.url;
  EXPECT_NE(call.body.find("ER_Mission"), std::string::npos);
  // The records travel as JSON inside a JSON string, hence the escaped quotes. The first flag is
  // already true in the request itself, so the claim is marked before the server answers.
  EXPECT_NE(call.body.find(R"(\"Index\":5,\"CurrentCount\":12,\"RewardClaimStatus\":[true,false,false])"),
            std::string::npos)
      << call.body;
  EXPECT_EQ(DataFinder::Remodeling().FindClientRemodelMissionBy(5)->RewardClaimStatus,
            (std::vector<bool>{true, false, false}));
  EXPECT_EQ(engine::platform::Analytics::Count("Remodel_LevelMax_01"), 1);
  EXPECT_EQ(Statuses(*card), (std::vector<S>{S::Completed, S::StampAvailable, S::InProgress}));
  EXPECT_EQ(card->_fillTMP->text(), "10/10");

  card->Stamps()[1]->OnGainReward();  // fish coins, on the device
  RunFor(2);
  // Still the one request from the diamond step.
  EXPECT_EQ(mem->CountTo("cash/earn"), 1);
  EXPECT_EQ(engine::platform::Analytics::Count("Remodel_LevelMax_02"), 1);
  // Now 20 is the target and 12 falls short, so the real count shows and the colour changes back.
  EXPECT_EQ(card->_fillTMP->text(), "12/20");
  EXPECT_EQ(card->_fill->color, card->_proceedingColor);
  // Both reached stamps are paid, so nothing is left to claim.
  EXPECT_FALSE(popup->_categoryDic.at("RemodelingEventMission")->_notice->activeSelf());
}

TEST_F(RemodelEventTest, RowTwelveShowsPlainTargetsAndARowWithoutARecordShowsAnEmptyCard) {
  Popup_RemodelingEvent* popup = Open();
  popup->SelectCategory("RemodelingEventMission");
  Box_RemodelingEventMission* twelve = Card(*popup, 12);
  ASSERT_TRUE(twelve && !twelve->Stamps().empty());
  EXPECT_EQ(twelve->Stamps()[0]->_successCountTMP->text(), "1000");
  Box_RemodelingEventMission* other = Card(*popup, 2);
  // Other rows pass their target through ConvertValue; comparing with its result keeps the test
  // independent of the number format.
  EXPECT_EQ(other->Stamps()[3]->_successCountTMP->text(), TranslateHandler::ConvertValue(engine::BigNumber(800)));
  // The card still exists for a row that has model data but no player record.
  Box_RemodelingEventMission* orphan = Card(*popup, 13);
  ASSERT_NE(orphan, nullptr);
  EXPECT_EQ(orphan->ClientData(), nullptr);
  EXPECT_TRUE(orphan->Stamps().empty());
  EXPECT_EQ(orphan->_missionNameTMP->text(), "");
}

TEST_F(RemodelEventTest, TheAnalyticsNameFollowsTheRowAndOtherMissionsSendNone) {
  struct Case {
    const char* mission;
    int step;
    const char* name;
  };
  // Steps count from 1 and are padded to two digits, so step 3 ends in "_03"; an unlisted mission
  // gives an empty name.
  for (const Case& c : {Case{"Play_Remodeling", 1, "Play_Remodeling_01"}, Case{"Remodel_LevelMax", 2, "Remodel_LevelMax_02"},
                        Case{"Recipe_Upgrade", 3, "Recipe_Upgrade_03"}, Case{"Remodel_LevelSum", 4, "Remodel_LevelSum_04"},
                        Case{"Remodel_Count", 1, ""}})
    EXPECT_EQ(Box_RemodelingEventMission::EventName(c.mission, c.step), c.name) << c.mission;
}

}  // namespace
