// The event quest popup on the shipped Halloween quests: locked days (a reached quest there still
// shows its dot), coin quests in minutes of income, the day number in the clear quest, the order of
// claimed and claimable quests, diamond claims refused while in flight and after a refusal left
// claimable, and the celebrity of seven full days (a second copy levels it up).
#include "support/EventScreenFixture.h"
#include "support/ShippedTexts.h"

#include <memory>
#include <string>
#include <vector>

#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "core/popups/StandInPopup.h"
#include "data/DataFinder.h"
#include "data/handlers/EventDataHandler.h"
#include "data/handlers/GuestDataHandler.h"
#include "engine/ui/Text.h"
#include "events/EventDailyMissionManager.h"
#include "events/popups/quest/Box_EventDailyMission.h"
#include "events/popups/quest/Btn_EventDailyMission.h"
#include "events/popups/quest/Panel_EventDailyMission.h"
#include "events/popups/quest/Popup_EventMission_Halloween25.h"
#include "restaurant/CookwareManager.h"
#include "server/EventLogic.h"
#include "server/PlayerLogic.h"
#include "server/ServerRecords.h"
#include "server/http/HttpManager.h"
#include "state/GameManager.h"
#include "state/records/Json_Client_EventDailyMission.h"
#include "state/records/Json_Client_Guest_Celeb.h"

namespace {

using engine::DateTime;

// Puts the player on day 3 of the seven-day Halloween quests, opens the real popup and drives it
// through its own handlers. Progress enters through the manager's UpdateMissionCount or through
// states written into the client row; the tests then read the popup's boxes, the row and the
// requests sent. The row and the manager's event list are separate, so a date or state written
// straight into the row needs an Init before the popup can show it. Days are counted from 0 in the
// popup and from 1 in the row's fields.
class EventMissionPopupTest : public testing_support::EventScreenTest {
 protected:
  void SetUp() override {
    EventScreenTest::SetUp();
    // A failed ASSERT in the base SetUp leaves just that function, so without this check the
    // set-up would go on with a half-built screen.
    if (HasFatalFailure()) return;
    for (const char* name : {"CelebUnlocked", "CelebInfo"}) StandInPopup::Register(name);
    AnnounceEvents({"TokenEvent:Event_Halloween25;Quest:Event_Halloween25"});
    engine::Engine::Get().clock.SetNow(DateTime(2026, 10, 22, 15, 0, 0));
    // Day 3 of the event.
    Row().AccessDate = "10/20/2026 12:00:00";
    // Init works out the current day from the clock and AccessDate, so it has to follow both:
    // October 20 to October 22 is two calendar days on, which makes day 3.
    Managers::EventDailyMission().Init();
  }
  Json_Client_EventDailyMission& Row() { return *DataFinder::Event().FindClientEventDailyMissionBy(1); }
  // Shows the popup, gives it half a second to build and returns its component, or null when no
  // instance exists.
  Popup_EventMission_Halloween25* Open() {
    Managers::UI().ShowPopup("EventMission_Halloween25");
    RunFor(0.5);
    engine::GameObject* go = Managers::UI().Popups().Instance("Popup_EventMission_Halloween25");
    return go ? go->GetComponent<Popup_EventMission_Halloween25>() : nullptr;
  }
  // Finds the box by quest name among the active ones and returns null if there is none. Look a
  // box up again after changing the day, since the boxes belong to the selected day.
  static Box_EventDailyMission* Box(Popup_EventMission_Halloween25& popup, const std::string& quest) {
    for (Box_EventDailyMission* box : popup._panelEventDailyMission->_missionList)
      if (box->gameObject()->activeSelf() && box->Quest()->Quest_Name == quest) return box;
    return nullptr;
  }
  // The quest names in their shown order.
  static std::vector<std::string> Order(Popup_EventMission_Halloween25& popup) {
    std::vector<std::string> names;
    engine::GameObject* content = popup._panelEventDailyMission->_content;
    // Reads the children of the content object and not _missionList, because the order on screen
    // is the order of the children.
    for (std::size_t i = 0; i < content->childCount(); ++i)
      if (auto* box = content->child(i)->GetComponent<Box_EventDailyMission>(); box && box->gameObject()->activeSelf())
        names.push_back(box->Quest()->Quest_Name);
    return names;
  }
};

TEST_F(EventMissionPopupTest, DayThreeLocksTheLaterDaysAndPaysCoinQuestsInMinutes) {
  // A reached quest of locked day 5 still shows its dot.
  Managers::EventDailyMission().UpdateMissionCount("Resident_Gift", 3);
  Popup_EventMission_Halloween25* popup = Open();
  ASSERT_NE(popup, nullptr);
  // The index runs from 0, so indices 0 to 2 are the open days 1 to 3 and index 3, day 4, is the
  // first locked one.
  for (int day = 0; day < 7; ++day)
    EXPECT_EQ(popup->_btnSelectDayList[day]->_lock->activeSelf(), day >= 3) << "day " << day + 1;
  EXPECT_TRUE(popup->_btnSelectDayList[4]->_notice->activeSelf());
  popup->SelectDay(3);
  EXPECT_EQ(popup->SelectedDay(), 0) << "day 4 cannot be selected";
  popup->SelectDay(1);
  EXPECT_EQ(popup->SelectedDay(), 1);
  // The clear quest has to name the selected day counted from 1: index 1 gives "day 2". Its target
  // of 3 is the number of other quests in that day.
  Box_EventDailyMission* clear = Box(*popup, "Clear_EventDailyMission");
  ASSERT_NE(clear, nullptr);
  EXPECT_EQ(clear->_missionNameTMP[0]->text(), "Clear the day 2 quests");
  EXPECT_EQ(clear->_missionProgressTMP->text(), "0/3");

  // Day 1: selling 20 meals reaches the coin quest of 30 minutes; it moves to second place.
  popup->SelectDay(0);
  // The report arrives while the popup is open, and the day is not selected again before the
  // checks, so the boxes have to follow the report by themselves.
  Managers::EventDailyMission().UpdateMissionCount("SellFood", 20);
  Box_EventDailyMission* coins = Box(*popup, "SellFood");
  ASSERT_NE(coins, nullptr);
  EXPECT_EQ(coins->_rewardValueTMP->text(), "30 min");
  EXPECT_TRUE(coins->_btnReward->activeSelf());
  EXPECT_EQ(Order(*popup), (std::vector<std::string>{"Watch_AD", "SellFood", "Cookware_Level_Up", "Clear_EventDailyMission"}));
  // The balance is taken before the claim so that the pay can be checked as a difference, whatever
  // the player already owned.
  const engine::BigNumber before = Managers::Game().Coin();
  coins->OnComplete();
  RunFor(0.5);
  // The 30 in the quest's reward means minutes, so the expected sum is the current income per
  // minute times 30.
  const engine::BigNumber paid = Managers::Cookware().GetCookwarePricePerMin() * engine::BigNumber(30);
  EXPECT_EQ((Managers::Game().Coin() - before).ToString(), paid.ToString());
  // The reward popup has to receive the converted coin sum, the same figure the balance rose by,
  // and not the 30 from the quest table.
  const auto shown = std::get<0>(StandInPopup::Find("MailReward")->InitArgs<std::vector<RewardData>>(0));
  EXPECT_EQ(shown[0].rewardValue, paid.ToString());
  // The row keeps quests in their table order, so SellFood stays in the second slot as 20/True
  // although its box moves to the end on screen.
  EXPECT_EQ(Row().DailyState_1, "0/False@20/True@0/False@0/False");
  EXPECT_EQ(Order(*popup).back(), "SellFood") << "a claimed quest moves to the end";
  // The clear quest's progress comes from the claimed flags of the other quests. Its own slot in
  // the row still reads 0/False while the box shows 1/3.
  EXPECT_EQ(Box(*popup, "Clear_EventDailyMission")->_missionProgressTMP->text(), "1/3");
}

TEST_F(EventMissionPopupTest, ADiamondClaimRefusesTapsInFlightAndARefusalLeavesItClaimable) {
  // One report fills the Watch_AD quest of day 2 as well, so it can be claimed once that day is
  // selected.
  Managers::EventDailyMission().UpdateMissionCount("Watch_AD", 1);
  Popup_EventMission_Halloween25* popup = Open();
  popup->SelectDay(1);
  Box_EventDailyMission* login = Box(*popup, "Watch_AD");
  ASSERT_NE(login, nullptr);
  // Ten frames of delay keep the request in flight long enough for the second tap to meet a claim
  // that is still running.
  mem->SetDelayFrames(10);
  mem->Reply("cash/earn", 422, R"({"message":"refused"})");
  login->OnComplete();
  EXPECT_TRUE(login->Claiming());
  login->OnComplete();
  // Twenty frames outlast the ten of the delay, so the refusal has been handled before the checks
  // below.
  RunFrames(20);
  ASSERT_EQ(mem->CountTo("cash/earn"), 1) << "the second tap was refused";
  auto call = mem->RequestsTo("cash/earn").back();
  EXPECT_NE(call.url.find("type=EventDailyMission"), std::string::npos) << call.url;
  EXPECT_NE(call.body.find("0/False@0/False@1/True@0/False"), std::string::npos) << "the dump already marks the claim: " << call.body;
  EXPECT_FALSE(login->Claiming());
  // The body sent carried 1/True for this quest, yet the live quest stays unclaimed: the claim
  // takes effect after the server accepts it, and a refusal has nothing to undo.
  EXPECT_FALSE(login->Quest()->Quest_Complete);
  EXPECT_TRUE(login->_btnReward->activeSelf());

  // A retry on the same box has to go through, which shows that the refusal released the claiming
  // state.
  mem->Reply("cash/earn", 200, R"({"response":{}})");
  login->OnComplete();
  RunFrames(20);
  EXPECT_TRUE(login->Quest()->Quest_Complete);
  EXPECT_TRUE(login->_completePanel->activeSelf());
}

TEST_F(EventMissionPopupTest, SevenFullDaysPayTheCelebrityAndASecondCopyLevelsItUp) {
  // October 28 is eight calendar days after the access date, past the seventh day, so no day is
  // locked.
  engine::Engine::Get().clock.SetNow(DateTime(2026, 10, 28, 15, 0, 0));
  for (int day = 1; day <= 7; ++day) {
    std::string state;
    // Builds "1/True@1/True@1/True@1/True". A count of 1 is below targets such as day 1's 20
    // meals; the True flags alone make the day full.
    for (int q = 0; q < 4; ++q) state += (q ? "@" : "") + std::string("1/True");
    // The row has a separate field for each day, so the loop needs a switch to reach them.
    switch (day) {
      case 1: Row().DailyState_1 = state; break;
      case 2: Row().DailyState_2 = state; break;
      case 3: Row().DailyState_3 = state; break;
      case 4: Row().DailyState_4 = state; break;
      case 5: Row().DailyState_5 = state; break;
      case 6: Row().DailyState_6 = state; break;
      case 7: Row().DailyState_7 = state; break;
    }
  }
  Managers::EventDailyMission().Init();
  const auto celeb = DataFinder::Guest().FindClientCelebIdxBy(7);
  ASSERT_NE(celeb, nullptr);
  // Marking the celebrity as owned before the claim turns the reward into a second copy, which
  // raises the level instead of unlocking.
  celeb->Celeb_Get = true;
  const int level = celeb->Celeb_Lv;
  Popup_EventMission_Halloween25* popup = Open();
  EXPECT_TRUE(popup->_btnReward->activeSelf());
  EXPECT_FALSE(popup->_objProgress->activeSelf());
  popup->OnCompleteReward();
  RunFor(0.5);
  EXPECT_EQ(celeb->Celeb_Lv, level + 1) << "owned already: the level rises";
  EXPECT_TRUE(Managers::UI().IsPopupVisible("CelebInfo"));
  EXPECT_TRUE(Row().CompleteReward);
  EXPECT_TRUE(popup->_btnComplete->activeSelf());
  EXPECT_FALSE(popup->_btnReward->activeSelf());
  // The button is hidden by now, but the direct call still reaches the handler, so the handler
  // itself has to refuse a second pay.
  popup->OnCompleteReward();
  EXPECT_EQ(celeb->Celeb_Lv, level + 1) << "paid once";
}

}  // namespace
