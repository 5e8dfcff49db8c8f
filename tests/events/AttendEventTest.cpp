// Attendance events: the listing and its log line, one claim between daily resets, always the
// first unclaimed day, the day boxes' claims (coins in minutes of income, diamonds through the
// server, refused taps while a diamond claim waits), and the return to the game's full-moon step.
#include "support/RecordFixture.h"

#include <memory>
#include <string>
#include <vector>

#include "core/popups/StandInPopup.h"
#include "data/DataFinder.h"
#include "data/handlers/EventDataHandler.h"
#include "engine/net/MemoryTransport.h"
#include "events/AttendEventManager.h"
#include "restaurant/CookwareManager.h"
#include "events/attend/Box_EventAttend.h"
#include "server/EventLogic.h"
#include "server/PlayerLogic.h"
#include "server/ServerRecords.h"
#include "server/http/HttpManager.h"
#include "state/records/Json_Client_EventAttend.h"
#include "state/records/Json_Client_Player.h"

namespace {

using engine::net::MemoryTransport;
using testing_support::RecordTest;

class AttendEventTest : public RecordTest {
 protected:
  void SetUp() override {
    RecordTest::SetUp();
    // A failed assert here leaves only this function. The tables are bound before the first dump
    // is loaded on top of them.
    ASSERT_TRUE(BindAllTables());
    data().FirstDumpLoad();
    PlayerLogic::ResetStatics();
    auto t = std::make_unique<MemoryTransport>();
    // The raw pointer is taken before the ownership moves to Http on the next line. The tests use
    // it to script replies and read requests, and it must not be used once TearDown has replaced
    // the transport.
    mem = t.get();
    engine::net::Http::SetTransport(std::move(t));
    HttpManager::SetSite(HttpManager::Type::Main, "http://game.test/");
    mem->Reply("player/info", 200, R"({"response":{"player":{"id":"1","character_code":"X"},"player_cash":{"cash":9}}})");
    StandInPopup::Register("MailReward");
    StandInPopup::Register("CheckError");
    EventData e;
    e.action_type = "attendance";
    e.payload = "Event_Fullmoon25";
    e.end_at = 4000000000;
    EventLogic::EventList = std::vector<EventData>{e};
    // Level 3 is enough for the full-moon step; the last test lowers it to 2 to see the step
    // refused.
    data().PlayerData()->Level = 3;
  }
  void TearDown() override {
    engine::net::Http::SetTransport(nullptr);
    // The list is static, so it is emptied here or the next test would start with this event
    // announced.
    EventLogic::EventList.reset();
    RecordTest::TearDown();
  }
  AttendEventManager& attend() { return Managers::AttendEvent(); }
  Json_Client_EventAttend& Row(int32_t idx) { return *DataFinder::Event().FindClientAttendEventBy(idx); }
  // The boxes of the full-moon event, bound as a screen binds them.
  std::vector<Box_EventAttend*> Boxes() {
    parent = engine::GameObject::Create("Boxes");
    std::vector<Box_EventAttend*> boxes;
    const AttendEventData& event = *attend().FindEvent("Event_Fullmoon25");
    // Read once for the whole set, so the boxes show the state at the time of binding. A test that
    // wants to see the state after a claim binds a new set.
    const int rewardable = attend().GetRewardableNum("Event_Fullmoon25");
    const auto& list = event.AttendEventRewardList;
    for (std::size_t i = 0; i < list.size(); ++i) {
      Box_EventAttend* box = Box_EventAttend::Make(parent, "Box_" + std::to_string(i + 1));
      // The index passed to Init counts from 0, while the names and DailyNum count from 1: index 0
      // is Box_1 and day 1. With 14 rewards only index 13 is bound as the last box.
      box->Init("Event_Fullmoon25", static_cast<int>(i), list[i], i + 1 == list.size(), rewardable);
      boxes.push_back(box);
    }
    return boxes;
  }
  // Gives the day of the first box that can be claimed. Days count from 1, so 0 is free to mean
  // that no box can be.
  static int Claimable(const std::vector<Box_EventAttend*>& boxes) {
    for (Box_EventAttend* box : boxes)
      if (box->Rewardable()) return box->DailyNum();
    return 0;
  }
  MemoryTransport* mem = nullptr;
  engine::GameObject* parent = nullptr;
};

TEST_F(AttendEventTest, OnlyAnnouncedEventsAreListedAndAnUnnamedOneIsLogged) {
  attend().Init();
  ASSERT_EQ(attend().AttendEventList().size(), 1u);
  EXPECT_EQ(attend().AttendEventList()[0].AttendEventRewardList.size(), 14u);
  EXPECT_TRUE(LogContains("[AttendEvent] Null AttendEvent Code : Event_Remodel_Attend"));
  // Without a code the question covers the listed events as a whole; with a code it is about that
  // event alone, and an unlisted one gives no notice.
  EXPECT_TRUE(attend().CheckNotice(std::nullopt));
  EXPECT_FALSE(attend().CheckNotice("Event_Remodel_Attend")) << "not listed";
  EXPECT_EQ(attend().GetRewardableNum("Event_Remodel_Attend"), 0);
}

TEST_F(AttendEventTest, OneClaimBetweenResetsAlwaysTheFirstUnclaimedDay) {
  attend().Init();
  auto boxes = Boxes();
  EXPECT_EQ(Claimable(boxes), 1);
  EXPECT_EQ(boxes[0]->_boxImg->sprite, "EventAttend_Box_Now");
  EXPECT_EQ(boxes[13]->_boxImg->sprite, "EventAttend_Box_Last");

  // Day 1 pays 30 minutes of income in coins.
  boxes[0]->OnReward();
  // Owned holds one flag per day, separated by slashes. "True/" and "False/" are 5 and 6
  // characters, so the first 11 show day 1 claimed and day 2 still open.
  EXPECT_EQ(Row(1).Owned.substr(0, 11), "True/False/");
  EXPECT_TRUE(Row(1).IsAttend);
  EXPECT_TRUE(boxes[0]->_rewardStamp->activeSelf());
  // With 30 minutes to pay, the value is the cookware income per minute times 30, compared as text
  // because the box gives its value as text.
  EXPECT_EQ(boxes[0]->RewardValue(), (Managers::Cookware().GetCookwarePricePerMin() * engine::BigNumber(30)).ToString());
  boxes[1]->OnReward();  // nothing more today
  // A fresh set of boxes is bound, since the old one was given its claimable day before the claim.
  EXPECT_EQ(Claimable(Boxes()), 0);
  EXPECT_FALSE(attend().CheckNotice("Event_Fullmoon25"));

  // Three days skipped: the next claim is still day 2.
  attend().Update_DailyAttend();
  // The reset clears the mark for today and leaves the Owned flags alone. The next day to claim
  // comes from the first False among them, here the second, and not from the calendar.
  EXPECT_FALSE(Row(1).IsAttend);
  EXPECT_EQ(attend().GetRewardableNum("Event_Fullmoon25"), 2);

  // Every day claimed: the day never reopens.
  Row(1).Owned = "True/True/True/True/True/True/True/True/True/True/True/True/True/True";
  // Init runs again to take in the edited row, and then a reset is tried. With 14 flags True there
  // is no day left, so the mark for today stays set and neither a claimable day nor a notice comes
  // back.
  attend().Init();
  attend().Update_DailyAttend();
  EXPECT_TRUE(Row(1).IsAttend);
  EXPECT_EQ(attend().GetRewardableNum("Event_Fullmoon25"), 0);
  EXPECT_FALSE(attend().CheckNotice(std::nullopt));
}

TEST_F(AttendEventTest, ADiamondDayWaitsForTheServerAndRefusesTapsMeanwhile) {
  // Day 1 is set as claimed so that day 2, which pays through the server, is the first open one.
  Row(1).Owned = "True/False/False/False/False/False/False/False/False/False/False/False/False/False";
  attend().Init();
  // The delay keeps the first request unanswered while the second tap comes. The 20 frames run
  // afterwards are enough for a reply held back for 10.
  mem->SetDelayFrames(10);
  mem->Reply("cash/earn", 422, R"({"message":"refused"})");
  auto boxes = Boxes();
  ASSERT_EQ(Claimable(boxes), 2);
  boxes[1]->OnReward();
  EXPECT_TRUE(boxes[1]->Claiming());
  boxes[1]->OnReward();
  RunFrames(20);
  ASSERT_EQ(mem->CountTo("cash/earn"), 1) << "the second tap was refused";
  const auto call = mem->RequestsTo("cash/earn").back();
  EXPECT_NE(call.url.find("type=RemodelEvent_Atend"), std::string::npos) << call.url;
  // The request already carries day 2 as claimed, although the claim is not granted yet. After the
  // refusal the row must read True/False/False again, which the 16 characters compared below
  // cover.
  EXPECT_NE(call.body.find("True/True/False"), std::string::npos) << "the dump carries the claimed day";
  // Refused: the day stays claimable and nothing changed.
  EXPECT_FALSE(boxes[1]->Claiming());
  EXPECT_TRUE(boxes[1]->Rewardable());
  EXPECT_EQ(Row(1).Owned.substr(0, 16), "True/False/False");
  EXPECT_FALSE(Row(1).IsAttend);

  // The new reply takes the place of the refusal for the same address. The same box is tapped
  // again, which shows that the refusal left it usable.
  mem->Reply("cash/earn", 200, R"({"response":{}})");
  boxes[1]->OnReward();
  RunFrames(20);
  EXPECT_EQ(Row(1).Owned.substr(0, 15), "True/True/False");
  EXPECT_TRUE(Row(1).IsAttend);
  EXPECT_FALSE(boxes[1]->Rewardable());
}

TEST_F(AttendEventTest, TheFullMoonStepOfTheReturnNeedsTheEventTheFlagsAndLevelThree) {
  attend().Init();
  EXPECT_TRUE(attend().ShouldOpenFullmoonAttend());
  // The level and the flag are each changed alone and then put back, so each of these two refusals
  // has a single cause.
  data().PlayerData()->Level = 2;
  EXPECT_FALSE(attend().ShouldOpenFullmoonAttend());
  data().PlayerData()->Level = 3;
  data().PlayerData()->EventAttend_Fullmoon25 = true;
  EXPECT_FALSE(attend().ShouldOpenFullmoonAttend());
  data().PlayerData()->EventAttend_Fullmoon25 = false;
  // Saving the event marks today as attended, which closes the step without any tap on a box.
  attend().SaveEventData("Event_Fullmoon25");
  EXPECT_FALSE(attend().ShouldOpenFullmoonAttend()) << "attended today";
  // An empty list is set here, not a missing one as after the reset in TearDown: the events are
  // known and there are none.
  EventLogic::EventList = std::vector<EventData>{};
  attend().Init();
  EXPECT_FALSE(attend().ShouldOpenFullmoonAttend()) << "not listed";
}

}  // namespace
