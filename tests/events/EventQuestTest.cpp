// The seven-day event quests: the access date and the day the player is on, mission reports over
// every day (ten times on the development server), the quest that counts claimed quests, the
// saved day states, short state texts and the dump copy.
#include "support/RecordFixture.h"

#include <memory>
#include <string>
#include <vector>

#include "data/DataFinder.h"
#include "data/handlers/EventDataHandler.h"
#include "engine/time/DateTime.h"
#include "events/EventDailyMissionManager.h"
#include "server/EventLogic.h"
#include "server/ServerRecords.h"
#include "state/records/Json_Client_EventDailyMission.h"

namespace {

using engine::DateTime;
using testing_support::RecordTest;

// Runs the quest manager on a small hand-made event, without a popup. The model row gives the
// quests of days 1, 2, 3 and 7, the client row holds their saved states, and Init joins the two
// into the list that Event() reads. Reports then change the joined quests and are written back to
// the client row, which queues a dump that Saved() detects. Tests that edit the row or the clock
// call Init again before looking at the result.
class EventQuestTest : public RecordTest {
 protected:
  void SetUp() override {
    RecordTest::SetUp();
    Json_Model_EventDailyMission m;
    m.Index = 1;
    m.EventCode = "Event_Halloween25";
    // Quests are separated by "@", and each starts with its key and its target: SellFood/20 asks
    // for 20 meals. Days 4 to 6 get no text and so have no quests.
    m.Daily_1 = "LoginGame/1/Currency/101/5@SellFood/20/Currency/100/30@Clear_EventDailyMission/2/Randomgift/0/1";
    m.Daily_2 = "Watch_AD/1/Currency/101/5";
    m.Daily_3 = "SellFood/100/Currency/100/60@Use_Dia/10/Currency/101/5";
    m.Daily_7 = "Use_Dia/20/Currency/101/10";
    m.CompleteReward = "Customize/DollMask_0003/1";
    data().Model_EventDailyMissionList = {m};
    auto row = std::make_shared<Json_Client_EventDailyMission>();
    row->Index = 1;
    row->EventCode = "Event_Halloween25";
    // "Null" stands for a date not yet set, which makes the first Init count as the first contact.
    row->AccessDate = "Null";
    // One count/claimed pair per quest, in the order of the model's text for that day.
    row->DailyState_1 = "0/False@0/False@0/False";
    row->DailyState_2 = "0/False";
    row->DailyState_3 = "0/False@0/False";
    row->DailyState_7 = "0/False";
    data().Client_EventDailyMissionList = {row};
    EventData e;
    e.payload = "Quest:Event_Halloween25";
    e.end_at = 4000000000;
    EventLogic::EventList = std::vector<EventData>{e};
    // Half an hour before midnight, so a test can reach the next calendar day after a few minutes.
    SetClock(DateTime(2026, 10, 20, 23, 30, 0));
  }
  void TearDown() override {
    // The development flag and the event list are shared state; left set, they would carry tenfold
    // counting and a running event into later tests.
    registry().IsDevServer = false;
    EventLogic::EventList.reset();
    RecordTest::TearDown();
  }
  static void SetClock(DateTime t) { engine::Engine::Get().clock.SetNow(t); }
  EventDailyMissionManager& quests() { return Managers::EventDailyMission(); }
  Json_Client_EventDailyMission& Row() { return *DataFinder::Event().FindClientEventDailyMissionBy(1); }
  // Looks the event up afresh on each call, so it shows what the latest Init listed. The event
  // must be listed, because the result is dereferenced at once.
  const EventDailyMissionData& Event() { return *quests().FindEvent("Event_Halloween25"); }
  // Tells whether a quest dump was queued since the last call and then empties the queue. Calls
  // that ignore the result are there to discard earlier saves.
  bool Saved() {
    const bool saved = OxtelService::DumpLists.count(ServerManager::GetKeyString(StorableDataType::EventDailyMission)) != 0;
    OxtelService::DumpLists.clear();
    return saved;
  }
};

TEST_F(EventQuestTest, FirstContactSetsTodaysNoonAndDaysCountCalendarDays) {
  quests().Init();
  // The time of day is replaced by noon: the clock reads 23:30, the date still says 12:00:00.
  EXPECT_EQ(Row().AccessDate.value_or(""), "10/20/2026 12:00:00");
  EXPECT_TRUE(Saved());
  EXPECT_EQ(Event().CurToday, 1);

  // Thirty-one minutes later it is the next calendar day.
  SetClock(DateTime(2026, 10, 21, 0, 1, 0));
  quests().Init();
  EXPECT_EQ(Row().AccessDate.value_or(""), "10/20/2026 12:00:00");
  EXPECT_FALSE(Saved()) << "a set date is kept";
  // Just over twelve hours separate noon from 00:01, yet this is day 2: the dates are compared,
  // not the hours elapsed.
  EXPECT_EQ(Event().CurToday, 2);

  SetClock(DateTime(2026, 10, 28, 9, 0, 0));
  quests().Init();
  // October 20 to 28 is eight days, plus one makes 9. The number is not capped at seven.
  EXPECT_EQ(Event().CurToday, 9) << "eight days on, every day is open";

  EventLogic::EventList = std::vector<EventData>{};
  quests().Init();
  EXPECT_TRUE(quests().EventDailyMissionList().empty());
  // With the event no longer listed, the count answers 0 instead of failing on a missing entry.
  EXPECT_EQ(quests().GetCompleteAllDailyCount("Event_Halloween25"), 0);
}

TEST_F(EventQuestTest, ReportsRaiseEveryQuestOfTheirKeyOnEveryDayUpToItsTarget) {
  quests().Init();
  // Init has just queued a save for the new access date; it is dropped here so that the next check
  // sees the report's own save.
  Saved();
  quests().UpdateMissionCount("SellFood", 5);
  EXPECT_EQ(Event().Day(3)->at(0).Quest_Count, 5) << "day 3 is not open yet and counts anyway";
  EXPECT_EQ(Event().Day(1)->at(1).Quest_Count, 5);
  EXPECT_EQ(Row().DailyState_3, "5/False@0/False");
  EXPECT_TRUE(Saved());
  // Day 1 goes from 5 to 55 and is held at its target of 20.
  quests().UpdateMissionCount("SellFood", 50);
  EXPECT_EQ(Event().Day(1)->at(1).Quest_Count, 20) << "stops at its target";
  Saved();

  quests().UpdateMissionCount("Get_Tip", 3);
  EXPECT_FALSE(Saved()) << "not one of the thirteen keys";

  registry().IsDevServer = true;
  // The development server multiplies the report by ten, so 2 counts as 20. Day 3 stops at its
  // target of 10, while day 7 reaches its 20 exactly.
  quests().UpdateMissionCount("Use_Dia", 2);
  EXPECT_EQ(Event().Day(3)->at(1).Quest_Count, 10);
  EXPECT_EQ(Event().Day(7)->at(0).Quest_Count, 20);
  EXPECT_EQ(Row().DailyState_7, "20/False");
}

TEST_F(EventQuestTest, TheClearQuestCountsTheClaimedQuestsOfItsDay) {
  // One quest is claimed and the sell quest is full at 20 but unclaimed, so the clear quest counts
  // 1.
  Row().DailyState_1 = "1/True@20/False@0/False";
  quests().Init();
  const EventDailyMission_Quest& clear = Event().Day(1)->at(2);
  EXPECT_EQ(quests().GetQuestProgress("Event_Halloween25", 1, clear), 1);
  EXPECT_TRUE(quests().GetCompleteableDaily("Event_Halloween25", 1)) << "the sell quest is full";
  // Two claims meet the clear quest's target of 2 although its own saved count is 0. It can now be
  // claimed, and until that happens the day is not complete.
  Row().DailyState_1 = "1/True@20/True@0/False";
  quests().Init();
  EXPECT_EQ(quests().GetQuestProgress("Event_Halloween25", 1, Event().Day(1)->at(2)), 2);
  EXPECT_TRUE(quests().GetCompleteableAllDaily("Event_Halloween25"));
  EXPECT_FALSE(quests().GetCompleteDaily("Event_Halloween25", 1));

  Row().DailyState_1 = "1/True@20/True@2/True";
  // The flag is also read in lower case, so day 2 counts as claimed. Days 1 and 2 make the total
  // of two.
  Row().DailyState_2 = "1/true";
  quests().Init();
  EXPECT_TRUE(quests().GetCompleteDaily("Event_Halloween25", 1));
  EXPECT_EQ(quests().GetCompleteAllDailyCount("Event_Halloween25"), 2) << "empty days never count";
  // A day outside 1 to 7 and an unknown event code both answer false.
  EXPECT_FALSE(quests().GetCompleteDaily("Event_Halloween25", 8));
  EXPECT_FALSE(quests().GetCompleteDaily("Event_Other", 1));
}

TEST_F(EventQuestTest, ShortStatesReadAsUnclaimedAndDaysAreWrittenWhole) {
  // One pair for three quests: the missing two have to read as 0/False. The count of 12 is kept
  // even though this quest's target is 1.
  Row().DailyState_1 = "12/True";
  Row().DailyState_3 = "";
  quests().Init();
  ASSERT_EQ(Event().Day(1)->size(), 3u);
  EXPECT_TRUE(Event().Day(1)->at(0).Quest_Complete);
  quests().SaveEventDailyMissionData(1);
  EXPECT_EQ(Row().DailyState_1, "12/True@0/False@0/False");
  // The same save also fills in day 3, whose text was empty, with one pair for each of its two
  // quests.
  EXPECT_EQ(Row().DailyState_3, "0/False@0/False");
  EXPECT_EQ(Row().DailyState_4, "") << "a day without quests";

  // The dump copy claims one quest; the live row keeps its state.
  const auto copy = quests().GetUpdateDumpData(1, 3, 1, true);
  // The arguments name the event's index, the day counted from 1 and the quest counted from 0, so
  // 3 and 1 mean day 3's second quest.
  ASSERT_EQ(copy.size(), 1u);
  EXPECT_EQ(copy[0]->DailyState_3, "0/False@0/True");
  EXPECT_EQ(Row().DailyState_3, "0/False@0/False");
  // Slot 2 lies past day 3's two quests, and the copy comes back without a claim.
  EXPECT_EQ(quests().GetUpdateDumpData(1, 3, 2, true)[0]->DailyState_3, "0/False@0/False") << "no third quest";

  // A listed event without a row gets one.
  data().Client_EventDailyMissionList.clear();
  quests().Init();
  ASSERT_NE(DataFinder::Event().FindClientEventDailyMissionBy(1), nullptr);
  // The new row starts with blank states; the first report below writes day 1 out in full, with
  // the quests it did not touch as 0/False.
  EXPECT_EQ(Row().DailyState_1, "");
  quests().UpdateMissionCount("SellFood", 1);
  EXPECT_EQ(Row().DailyState_1, "0/False@1/False@0/False");
}

}  // namespace
