// The event notice on the way back to the town: offered once per run while a token event runs,
// not before its saved time, never below player level 3.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "core/popups/StandInPopup.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/GeneralDataHandler.h"
#include "engine/host/Engine.h"
#include "engine/text/Format.h"
#include "events/TokenEventManager.h"
#include "server/EventLogic.h"
#include "server/OxtelService.h"
#include "server/ServerRecords.h"
#include "state/records/Json_Client_Player.h"
#include "state/records/Json_Client_SavedTime.h"
#include "support/RecordFixture.h"

namespace {

using engine::DateTime;
using testing_support::RecordTest;

// Calls ShowEventNotice under different saved times, player levels and event states, with the
// clock set to this moment. Each call is judged by four results: whether the popup is visible,
// whether the once-per-run flag was set, what the saved time now holds, and whether that record
// was saved. The flag and the saved time outlive a call, so tests that call repeatedly reset them
// in between. Together the cases fix the order of the checks: flag, level, running event, saved
// time.
const DateTime kNow(2026, 1, 7, 9, 0, 0);

class EventNoticeTest : public RecordTest {
 protected:
  void SetUp() override {
    RecordTest::SetUp();
    ASSERT_TRUE(BindAllTables());
    data().FirstDumpLoad();
    ASSERT_NE(data().PlayerData(), nullptr);
    engine::Engine::Get().clock.SetNow(kNow);
    StandInPopup::Register("EventNotice");
    // The lowest level that gets the notice, so the tests start right on the threshold.
    data().PlayerData()->Level = 3;
    RunEvent(true);
  }

  UIManager& ui() { return Managers::UI(); }
  // One listed token event, its server window open or closed at kNow.
  void RunEvent(bool open) {
    // A running event needs two halves: an entry in the client's token event list and a server
    // event whose payload is the same code.
    auto event = std::make_shared<TokenEventData>();
    event->TokenEventIndex = 1;
    event->TokenEventCode = "Event_Halloween25";
    Managers::TokenEvent().TokenEventList = {event};
    EventData server;
    server.payload = "Event_Halloween25";
    // With kNow at 09:00, an open window runs from 08:00 to 11:00 and a closed one from 10:00 to
    // 11:00.
    server.start_at = (open ? kNow.AddHours(-1) : kNow.AddHours(1)).ToUnixSeconds();
    server.end_at = kNow.AddHours(2).ToUnixSeconds();
    EventLogic::EventList = std::vector<EventData>{server};
  }
  std::shared_ptr<Json_Client_SavedTime> Stamp() { return DataFinder::General().FindSavedTimeBy("EventNotice", true); }
  void SetStamp(std::optional<std::string> endTime) {
    Stamp()->EndTime = std::move(endTime);
    // Forgets earlier saves, so that SavedTimeSaved reports just those made after the stamp was
    // set.
    OxtelService::DumpLists.clear();
  }
  bool Shown() const { return Managers::UI().IsPopupVisible("EventNotice"); }
  bool SavedTimeSaved() const { return OxtelService::DumpLists.contains("SavedTime"); }
};

TEST_F(EventNoticeTest, TheSavedTimeDecidesWhetherTheNoticeOpens) {
  const std::string now = engine::text::FormatDateTime(kNow);
  struct Case {
    const char* what;
    std::optional<std::string> stamp;
    bool shown;
    std::optional<std::string> stampAfter;
    bool saved;
  };
  // A missing, blank or unreadable stamp counts as due and is replaced by the current time and
  // saved. A readable stamp is never rewritten. The two dated cases lie one second either side of
  // kNow, and a stamp equal to now already counts as due.
  const Case cases[] = {
      {"never stamped", std::nullopt, true, now, true},
      {"empty", "", true, now, true},
      {"white space", "  \t", true, now, true},
      {"unreadable", "soon", true, now, true},
      {"in the past", "01/07/2026 08:59:59", true, "01/07/2026 08:59:59", false},
      {"now", now, true, now, false},
      {"in the future", "01/07/2026 09:00:01", false, "01/07/2026 09:00:01", false},
  };
  for (const Case& c : cases) {
    ui().ForcedHideAllPopup();
    // Hiding takes kHideFrames frames, so one more is run before checking that the previous case's
    // popup is gone.
    RunFrames(PopupFacility::kHideFrames + 1);
    ASSERT_FALSE(ui().AnyPopupVisible());
    // Left set, the flag would stop the call before it looked at the stamp.
    ui().IsEventNotice = false;
    SetStamp(c.stamp);
    ui().ShowEventNotice("Event_Halloween25");
    // Holds for the future stamp too: the offer is used up for this run even though nothing
    // opened.
    EXPECT_TRUE(ui().IsEventNotice) << c.what;
    EXPECT_EQ(Shown(), c.shown) << c.what;
    EXPECT_EQ(Stamp()->EndTime, c.stampAfter) << c.what;
    EXPECT_EQ(SavedTimeSaved(), c.saved) << c.what;
  }
}

TEST_F(EventNoticeTest, OfferedOnlyOncePerRun) {
  SetStamp(std::nullopt);
  ui().ShowEventNotice("Event_Halloween25");
  ASSERT_TRUE(Shown());
  StandInPopup::Find("EventNotice")->Close();
  RunFrames(PopupFacility::kHideFrames + 1);
  ASSERT_FALSE(Shown());

  // A past stamp would open the notice by itself, so if it stays closed the flag is the reason.
  SetStamp("01/01/2026 00:00:00");
  ui().ShowEventNotice("Event_Halloween25");
  EXPECT_FALSE(Shown());
  EXPECT_EQ(Stamp()->EndTime, "01/01/2026 00:00:00");
  EXPECT_FALSE(SavedTimeSaved());
}

TEST_F(EventNoticeTest, NothingWithoutARunningTokenEvent) {
  struct Case {
    const char* what;
    void (*setUp)();
  };
  const Case cases[] = {
      {"window not open yet",
       [] {
         // The case holds a plain function pointer, which accepts a lambda without captures only.
         // It therefore cannot call the fixture's RunEvent and builds the closed window itself,
         // from 10:00 to 11:00.
         EventData server;
         server.payload = "Event_Halloween25";
         server.start_at = kNow.AddHours(1).ToUnixSeconds();
         server.end_at = kNow.AddHours(2).ToUnixSeconds();
         EventLogic::EventList = std::vector<EventData>{server};
       }},
      {"no listed event", [] { Managers::TokenEvent().TokenEventList.clear(); }},
      {"no server event list", [] { EventLogic::EventList.reset(); }},
  };
  for (const Case& c : cases) {
    // Restores the running event first, because the previous case may have emptied or reset one of
    // the lists.
    RunEvent(true);
    c.setUp();
    ui().IsEventNotice = false;
    SetStamp(std::nullopt);
    ui().ShowEventNotice("Event_Halloween25");
    EXPECT_FALSE(ui().IsEventNotice) << c.what << ": a later return may still offer it";
    EXPECT_FALSE(Shown()) << c.what;
    EXPECT_FALSE(Stamp()->EndTime.has_value()) << c.what;
    EXPECT_FALSE(SavedTimeSaved()) << c.what;
  }
}

TEST_F(EventNoticeTest, BelowLevelThreeTheNoticeIsPassedOverForTheRun) {
  for (int32_t level : {1, 2}) {
    ui().IsEventNotice = false;
    data().PlayerData()->Level = level;
    SetStamp(std::nullopt);
    ui().ShowEventNotice("Event_Halloween25");
    EXPECT_TRUE(ui().IsEventNotice) << level;
    EXPECT_FALSE(Shown()) << level;
    EXPECT_FALSE(Stamp()->EndTime.has_value()) << level;
  }
  // Also without any running event.
  ui().IsEventNotice = false;
  // The level is still 2 from the loop. The flag gets set although no event runs, while at level 3
  // the same state leaves it clear, so the level is checked before the event.
  RunEvent(false);
  ui().ShowEventNotice("Event_Halloween25");
  EXPECT_TRUE(ui().IsEventNotice);

  // Reaching level 3 later in the run does not bring it back until the flag is cleared.
  RunEvent(true);
  // Level and event now both allow the notice, which leaves the flag as the one thing holding it
  // back.
  data().PlayerData()->Level = 3;
  ui().ShowEventNotice("Event_Halloween25");
  EXPECT_FALSE(Shown());
  ui().IsEventNotice = false;
  ui().ShowEventNotice("Event_Halloween25");
  EXPECT_TRUE(Shown());
}

}  // namespace
