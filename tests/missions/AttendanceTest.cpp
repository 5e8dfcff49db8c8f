// The attendance popup against the in-process local server: today's day from the claims, one
// claim a day (the back key claims before it closes), a diamond day asked of the server once with
// the day already claimed in its dump, days without a player row or no day at all offer nothing,
// and the new-content popup that breaks its lock before it takes a tap.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "core/popups/StandInPopup.h"
#include "engine/host/Engine.h"
#include "engine/input/Input.h"
#include "data/handlers/TranslateHandler.h"
#include "missions/TutorialManager.h"
#include "missions/attendance/Box_Attendance.h"
#include "missions/attendance/Popup_Attendance.h"
#include "missions/attendance/Popup_OpenContent.h"
#include "server/PlayerLogic.h"
#include "state/GameManager.h"
#include "state/records/Json_Client_Attendance.h"
#include "state/records/Json_Client_Player.h"
#include "state/records/Json_Client_Tutorial.h"
#include "support/SignedInServerFixture.h"

namespace {

class AttendanceTest : public testing_support::SignedInServerTest {
 protected:
  void SetUp() override {
    SignedInServerTest::SetUp();
    if (HasFatalFailure()) return;
    for (const char* name : {"CheckError", "MailReward", "GameNotice"}) StandInPopup::Register(name);
    // A player past the level lessons.
    for (auto& row : Managers::Data().Client_TutorialList) row->Clear = true;
    ASSERT_TRUE(engine::Engine::Get().scenes.LoadScene("Main"));
    RunFrames(2);
    Managers::Tutorial().IsTutorial = false;
    PlayerLogic::GetPlayerInfo();
    ASSERT_TRUE(RunUntil([] { return Managers::Game().PlayerCash == kStartBalance; }, 5));
    Player().Level = 5;
    Player().DailyNotice = true;
  }
  static Json_Client_Player& Player() { return *Managers::Data().PlayerData(); }
  static std::shared_ptr<Json_Client_Attendance> Day(int32_t index) {
    for (const auto& row : Managers::Data().Client_Attendance)
      if (row->Index == index) return row;
    return nullptr;
  }
  static void Claimed(std::initializer_list<int32_t> days) {
    for (int32_t d : days) Day(d)->State = 2;
  }
  Popup_Attendance* Open() {
    Managers::UI().ShowPopup("Attendance");
    PopupFacility& popups = Managers::UI().Popups();
    EXPECT_TRUE(RunUntil([&] { return popups.StateOf(popups.Instance("Popup_Attendance")) == PopupFacility::State::Shown; }, 3));
    engine::GameObject* go = popups.Instance("Popup_Attendance");
    return go ? go->GetComponent<Popup_Attendance>() : nullptr;
  }
  static bool IsOpen() { return Managers::UI().IsPopupVisible("Attendance"); }
  static std::string Label(Popup_Attendance* popup) { return popup->_btnTMP->text(); }
  void CloseReward() {
    RunFrames(3);
    if (StandInPopup* reward = StandInPopup::Find("MailReward")) reward->Close();
    RunFrames(3);
  }
};

TEST_F(AttendanceTest, TodayIsTheFirstUnclaimedDayUntilItIsClaimedThenItStaysPut) {
  Claimed({1, 2});
  Popup_Attendance* popup = Open();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->TodayNum(), 2);
  ASSERT_EQ(popup->Boxes().size(), 7u);
  EXPECT_TRUE(popup->Boxes()[2]->_rewardableIcon->activeSelf());
  EXPECT_FALSE(popup->Boxes()[3]->_rewardableIcon->activeSelf());
  EXPECT_TRUE(popup->Boxes()[0]->_rewarded->activeSelf());
  popup->OnReward();
  CloseReward();
  EXPECT_TRUE(Player().IsAttendance);
  EXPECT_EQ(Day(3)->State, 2);
  EXPECT_TRUE(IsOpen()) << "the popup stays for its OK";
  EXPECT_EQ(popup->_btnTMP->text(), TranslateHandler::ReadText("Button_OK"));
  popup->OnReward();
  RunFrames(30);
  EXPECT_FALSE(IsOpen());

  // Reopened the same day: day 3, nothing to claim.
  popup = Open();
  EXPECT_EQ(popup->TodayNum(), 2);
  EXPECT_FALSE(popup->Boxes()[2]->_rewardableIcon->activeSelf());
  EXPECT_EQ(Label(popup), TranslateHandler::ReadText("Button_OK"));
  popup->ForcedHide();
  RunFrames(30);
  // The next day (days missed or not) offers day 4.
  Player().IsAttendance = false;
  popup = Open();
  EXPECT_EQ(popup->TodayNum(), 3);
  EXPECT_EQ(Label(popup), TranslateHandler::ReadText("Button_Reward"));
}

TEST_F(AttendanceTest, TheBackKeyClaimsFirstAndClosesNextGoingOnWithTheReturn) {
  Popup_Attendance* popup = Open();
  ASSERT_NE(popup, nullptr);
  engine::TouchInjector::BackKey();
  CloseReward();
  EXPECT_EQ(Day(1)->State, 2);
  EXPECT_TRUE(IsOpen());
  Player().DailyNotice = false;  // the chain's next step shows
  RunFor(1.1);                   // touches wait for the compare-save
  engine::TouchInjector::BackKey();
  RunFrames(30);
  EXPECT_FALSE(IsOpen());
  EXPECT_TRUE(Managers::UI().IsPopupVisible("GameNotice")) << "closing goes on with the return";
}

TEST_F(AttendanceTest, ADiamondDayIsAskedOnceAndMarkedOnlyOnTheServersAnswer) {
  // The days before were claimed on days before, and the server holds the record that shows them.
  Claimed({1, 2, 3});
  UploadRecords();
  Popup_Attendance* popup = Open();
  ASSERT_NE(popup, nullptr);
  Box_Attendance* day4 = popup->Boxes()[3];
  popup->OnReward();
  EXPECT_TRUE(day4->IsEarning());
  EXPECT_EQ(Day(4)->State, 0) << "nothing is marked before the answer";
  popup->OnReward();
  day4->OnSelected();
  ASSERT_TRUE(RunUntil([] { return Day(4)->State == 2; }, 5));
  CloseReward();
  RunFrames(30);
  EXPECT_EQ(Ledger().Balance(account), kStartBalance + 10) << "one claim, at the server's price";
  EXPECT_TRUE(Player().IsAttendance);
  const auto dumps = server->store().LoadDumps(account, {"Attendance"});
  ASSERT_EQ(dumps.size(), 1u);
  const std::size_t day = dumps[0].data.find(R"({"Index":4,)");
  ASSERT_NE(day, std::string::npos) << dumps[0].data;
  const std::string row = dumps[0].data.substr(day, dumps[0].data.find('}', day) - day);
  EXPECT_NE(row.find(R"("State":2)"), std::string::npos) << row;
}

// The day before was claimed on the device after the server last took the record: the diamond
// day's claim carries it and is paid at once. Two days the server has not seen are not believed.
TEST_F(AttendanceTest, ADiamondDayRightAfterADayTheServerHasNotSeenIsPaid) {
  struct Case {
    std::vector<int32_t> uploaded, since;
    bool paid;
  };
  const Case cases[] = {{{1}, {2, 3}, false}, {{1, 2}, {3}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.paid ? "one day behind" : "two days behind");
    for (int32_t d = 1; d <= 7; ++d) Day(d)->State = 0;
    for (int32_t d : c.uploaded) Day(d)->State = 2;
    UploadRecords();
    for (int32_t d : c.since) Day(d)->State = 2;
    Popup_Attendance* popup = Open();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->TodayNum(), 3);
    popup->OnReward();
    Box_Attendance* day4 = popup->Boxes()[3];
    ASSERT_TRUE(RunUntil([&] { return !day4->IsEarning(); }, 5));
    EXPECT_EQ(Day(4)->State, c.paid ? 2 : 0);
    EXPECT_EQ(Ledger().Balance(account), kStartBalance + (c.paid ? 10 : 0));
    CloseReward();
    popup->ForcedHide();
    RunFrames(30);
  }
}

TEST_F(AttendanceTest, NoDayToPointAtOrADayWithoutItsRowOffersNothing) {
  // Every day claimed but not attended today: no day is today.
  Claimed({1, 2, 3, 4, 5, 6, 7});
  Popup_Attendance* popup = Open();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->TodayNum(), -1);
  popup->OnReward();
  popup->OnTryRewardOnly();
  RunFrames(5);
  EXPECT_FALSE(Player().IsAttendance);
  popup->ForcedHide();
  RunFrames(30);

  // The player rows of days 1 and 2 are missing: the boxes find rows by Index, not by position.
  for (int32_t d = 1; d <= 7; ++d) Day(d)->State = 0;
  auto& rows = Managers::Data().Client_Attendance;
  rows.erase(rows.begin(), rows.begin() + 2);
  popup = Open();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->TodayNum(), 0) << "the first row is day 3's";
  EXPECT_EQ(popup->Boxes()[0]->Client(), nullptr);
  EXPECT_FALSE(popup->Boxes()[0]->GainReward()) << "day 1 has no row: nothing to claim";
  EXPECT_FALSE(Player().IsAttendance);
}

TEST_F(AttendanceTest, TheNewContentPopupTakesATapOnlyOnceItsLockHasBroken) {
  Managers::UI().ShowPopup("OpenContent", [] {
    SendPopupInit(Managers::UI().Popups().Instance("Popup_OpenContent"), 1);
  });
  RunFrames(4);
  Popup_OpenContent* popup = Managers::UI().Popups().Instance("Popup_OpenContent")->GetComponent<Popup_OpenContent>();
  ASSERT_EQ(popup->ContentNum(), 1);
  EXPECT_EQ(popup->_contentTMP->text(), TranslateHandler::ReadText("OpenContent_Attendance"));
  EXPECT_EQ(popup->_contentIcon->sprite, "OpenContent_Attendance") << "the picture of the popup's own atlas";
  RunFor(2.0);
  EXPECT_FALSE(popup->_touchTMP->gameObject()->activeSelf());
  popup->OnTap();
  RunFrames(5);
  EXPECT_TRUE(Managers::UI().IsPopupVisible("OpenContent")) << "the lock is still breaking";
  RunFor(0.3);
  EXPECT_TRUE(popup->IsHidable());
  EXPECT_TRUE(popup->_touchTMP->gameObject()->activeSelf());
  popup->OnTap();
  RunFrames(30);
  EXPECT_FALSE(Managers::UI().IsPopupVisible("OpenContent"));
  EXPECT_TRUE(IsOpen()) << "the attendance announcement leads to the attendance";
}

}  // namespace
