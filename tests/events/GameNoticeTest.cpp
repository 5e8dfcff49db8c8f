// The notice board: the day's flag, the tab it opens on by level and running banners, the notice
// list's order and start times, the reward-page notice, the content popup's link; the event window
// at its edges and the countdown label; a banner's visibility and its tap.
#include "support/RecordFixture.h"

#include <memory>
#include <string>
#include <vector>

#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "core/popups/StandInPopup.h"
#include "engine/net/MemoryTransport.h"
#include "engine/ui/Text.h"
#include "events/notice/Box_EventNotice.h"
#include "restaurant/management/InformationCategory.h"
#include "events/notice/EventTimer.h"
#include "events/notice/EventWindow.h"
#include "events/popups/Box_GameNotice.h"
#include "events/popups/Panel_GameNotice.h"
#include "events/popups/Popup_GameNotice.h"
#include "events/popups/Popup_GameNotice_Content.h"
#include "server/EventLogic.h"
#include "server/PlayerLogic.h"
#include "server/ServerRecords.h"
#include "server/http/HttpManager.h"
#include "data/handlers/TranslateHandler.h"
#include "state/records/Json_Client_Player.h"

namespace {

using engine::DateTime;
using engine::net::MemoryTransport;
using testing_support::RecordTest;

// Event windows and notice start times are set relative to this fixed moment, which keeps the
// order and the logged dates predictable.
const DateTime kNow(2026, 10, 20, 9, 0, 0);

// Server records carry their times as Unix seconds, so the helpers below convert through this
// function.
int64_t Unix(DateTime t) { return t.ToUnixSeconds(); }

EventData Event(std::string payload, DateTime start, DateTime end) {
  EventData e;
  e.payload = std::move(payload);
  e.start_at = Unix(start);
  e.end_at = Unix(end);
  return e;
}

// Title and text are made from the id, so a test can tell from what is shown which notice it has.
// An empty link means a notice without a button.
Main_NoticeData Notice(int32_t id, int32_t order, DateTime start, std::string link = "") {
  Main_NoticeData n;
  n.id = id;
  n.order = order;
  n.title = "Notice " + std::to_string(id);
  n.content = "Content " + std::to_string(id);
  n.start_at = Unix(start);
  n.link = std::move(link);
  return n;
}

class GameNoticeTest : public RecordTest {
 protected:
  void SetUp() override {
    RecordTest::SetUp();
    ASSERT_TRUE(BindAllTables());
    data().FirstDumpLoad();
    engine::Engine::Get().clock.SetNow(kNow);
    // The reset comes before the notice list is assigned, so it cannot wipe what the test has just
    // put in.
    PlayerLogic::ResetStatics();
    // The ids, orders and start times all differ in sequence, so a list sorted by id or date would
    // not pass for one sorted by order. Notice 4 has the highest order but starts tomorrow.
    PlayerLogic::MainNoticeList = std::vector<Main_NoticeData>{
        Notice(1, 3, kNow.AddDays(-3)), Notice(2, 10, kNow.AddDays(-1), "https://cattown.invalid/a"),
        Notice(8, 7, kNow.AddDays(-2), "https://cattown.invalid/b"), Notice(4, 20, kNow.AddDays(1))};
    EventLogic::EventList = std::vector<EventData>{};
    auto t = std::make_unique<MemoryTransport>();
    // The raw pointer is taken before ownership moves to Http on the next line. It serves to
    // script answers and count requests, and must not be used once the transport has been
    // replaced.
    mem = t.get();
    engine::net::Http::SetTransport(std::move(t));
    HttpManager::SetSite(HttpManager::Type::Main, "http://game.test/");
    for (const char* name : {"EventAttend_Fullmoon25", "EventMission_Halloween25", "TokenEvent"})
      StandInPopup::Register(name);
  }
  void TearDown() override {
    // The transport, the event list and the notices are shared state, so they are cleared before
    // the base fixture goes down.
    engine::net::Http::SetTransport(nullptr);
    EventLogic::EventList.reset();
    PlayerLogic::ResetStatics();
    RecordTest::TearDown();
  }
  Popup_GameNotice* Open() {
    Managers::UI().ShowPopup("GameNotice");
    RunFor(0.5);
    engine::GameObject* go = Managers::UI().Popups().Instance("Popup_GameNotice");
    return go ? go->GetComponent<Popup_GameNotice>() : nullptr;
  }
  static bool Shown(const char* popup) {
    PopupFacility& popups = Managers::UI().Popups();
    return popups.IsVisible(popups.Instance(popup));
  }
  // Lists the titles in the order of the board's boxes and skips inactive ones, which do not
  // belong to what the player sees.
  static std::vector<std::string> Titles(Popup_GameNotice& board) {
    std::vector<std::string> titles;
    for (Box_GameNotice* box : board._panelNotice->_noticeBoxList)
      if (box->gameObject()->activeSelf()) titles.push_back(box->_titleTMP->text());
    return titles;
  }
  MemoryTransport* mem = nullptr;
};

TEST_F(GameNoticeTest, TheWindowIncludesBothEndsAndReadsUtcAsTheLocalClock) {
  // The code is looked for inside the payload, so "A:Event_Hopi" matches. The third event contains
  // the same code but ended eight days ago; as the first match decides, the answer is one full
  // day, 86400 seconds.
  EventLogic::EventList = std::vector<EventData>{Event("A:Event_Hopi", kNow, kNow.AddDays(1)),
                                                 Event("Event_Circus", kNow.AddDays(-1), kNow),
                                                 Event("Event_Hopi again", kNow.AddDays(-9), kNow.AddDays(-8))};
  EXPECT_EQ(event_window::SecondsLeft("Event_Hopi"), 86400.0) << "starts now; the first event decides";
  EXPECT_EQ(event_window::SecondsLeft("Event_Circus"), 0.0) << "ends now and still runs";
  EXPECT_FALSE(event_window::SecondsLeft("Event_Xmas25"));
  // At UTC+9 an event starting at 00:00 UTC has started when the local clock reads 00:00.
  engine::Engine::Get().clock.SetUtcOffset(engine::TimeSpan::FromHours(9));
  // Local midnight at UTC+9 is 15:00 UTC on the day before, nine hours ahead of the event's start.
  // It counts as started all the same, because the start is read as 00:00 and compared with the
  // local clock directly.
  engine::Engine::Get().clock.SetNow(DateTime(2026, 11, 1, 0, 0, 0));
  EventLogic::EventList = std::vector<EventData>{Event("Event_Hopi", DateTime(2026, 11, 1), DateTime(2026, 11, 2))};
  EXPECT_TRUE(event_window::SecondsLeft("Event_Hopi"));
}

TEST_F(GameNoticeTest, BelowLevelThreeTheBoardOpensOnNoticesSortedWithoutLaterOnes) {
  // Level 2 is just below the limit. An event is running, so the hidden event tab can be put down
  // to the level alone.
  data().PlayerData()->Level = 2;
  // Cleared first so that the check after opening shows that the board itself sets the flag.
  data().PlayerData()->DailyNotice = false;
  EventLogic::EventList = std::vector<EventData>{Event("Event_Fullmoon25", kNow.AddDays(-1), kNow.AddDays(5))};
  Popup_GameNotice* board = Open();
  ASSERT_NE(board, nullptr);
  EXPECT_TRUE(data().PlayerData()->DailyNotice);
  EXPECT_EQ(board->SelectedKey(), "Notice");
  EXPECT_FALSE(board->_categoryDic.at("Event")->gameObject()->activeSelf());
  // The orders are 10, 7 and 3 for notices 2, 8 and 1. Notice 4 would lead with 20 but has not
  // started.
  EXPECT_EQ(Titles(*board), (std::vector<std::string>{"Notice 2", "Notice 8", "Notice 1"}))
      << "highest order first; tomorrow's is hidden";
  // This is the start of notice 8, two days before the fixed clock, logged as month/day/year.
  EXPECT_TRUE(LogContains("!!! Start Time : 10/18/2026 09:00:00"));
}

TEST_F(GameNoticeTest, FromLevelThreeARunningBannerOpensTheEventTab) {
  // At level 3 the level no longer stands in the way, so with an empty event list the board falls
  // back to the notices for lack of a banner.
  data().PlayerData()->Level = 3;
  Popup_GameNotice* board = Open();
  EXPECT_EQ(board->SelectedKey(), "Notice") << "no banner runs";
  EXPECT_FALSE(board->_categoryDic.at("Event")->gameObject()->activeSelf());
  // The tab is chosen on opening, so the board has to close fully before the new event list can
  // make a difference.
  board->Hide();
  RunFor(0.5);

  EventLogic::EventList = std::vector<EventData>{Event("Event_Fullmoon25", kNow.AddDays(-1), kNow.AddDays(5))};
  board = Open();
  EXPECT_EQ(board->SelectedKey(), "Event");
  EXPECT_TRUE(board->_panelEvent->activeSelf());
  engine::GameObject* cells = board->_panelEventBanner->FirstChild();
  engine::GameObject* fullmoon = cells->FindChild("Banner_Fullmoon25");
  ASSERT_NE(fullmoon, nullptr);
  EXPECT_TRUE(fullmoon->activeSelf());
  // Banners of events that are not announced stay in the panel but are switched off, so a lookup
  // by name still finds them.
  EXPECT_FALSE(cells->FindChild("Banner_Hopi")->activeSelf());
  EXPECT_TRUE(LogContains("[Banner] No Event"));
  // Its countdown shows the days and hours left.
  EXPECT_EQ(fullmoon->FindChild("Txt_Time")->GetComponent<engine::ui::Text>()->text().empty(), false);

  // A tap opens the event's screen and closes the board.
  fullmoon->GetComponent<Box_EventNotice>()->OnMove();
  RunFor(0.5);
  EXPECT_TRUE(Shown("Popup_EventAttend_Fullmoon25"));
  EXPECT_FALSE(Shown("Popup_GameNotice"));
}

TEST_F(GameNoticeTest, TheRewardPageNoticeAsksForATokenAndALinklessNoticeHasNoButton) {
  data().PlayerData()->Level = 2;
  mem->Reply("coupon/token", 200, R"({"response":{"token":"t"}})");
  Popup_GameNotice* board = Open();
  // The second place on the board belongs to notice 8, by its order of 7.
  Box_GameNotice* rewardRow = board->_panelNotice->_noticeBoxList[1];
  ASSERT_EQ(rewardRow->NoticeData().id, 8);
  // The set-up gave this notice a web link. The board replaces it with a fixed word, which makes
  // the button ask the server for a token.
  EXPECT_EQ(rewardRow->NoticeData().link, "OxtelReward");
  rewardRow->OnSelect();
  RunFor(0.5);
  auto* content = Managers::UI().Popups().Instance("Popup_GameNotice_Content")->GetComponent<Popup_GameNotice_Content>();
  EXPECT_EQ(content->_contentTMP->text(), "Content 8");
  EXPECT_TRUE(content->_linkBtn->activeSelf());
  content->OnLink();
  // The answer has no delay set, so a few frames are enough for the request to be counted.
  RunFrames(5);
  EXPECT_EQ(mem->CountTo("coupon/token"), 1);
  content->OnHide();
  RunFor(0.5);

  // The content popup is reused: the pointer from the first notice is read again below. Its link
  // button was on for notice 8 and has to be switched off for a notice without a link.
  board->_panelNotice->_noticeBoxList[2]->OnSelect();  // notice 1, without a link
  RunFor(0.5);
  EXPECT_FALSE(content->_linkBtn->activeSelf());
}

TEST_F(GameNoticeTest, ACountdownShowsMinutesAndSecondsAndFallsEveryFrame) {
  // Ninety seconds are left, enough for the label to show a minutes part as well as seconds.
  EventLogic::EventList = std::vector<EventData>{Event("Event_Hopi", kNow.AddDays(-1), kNow.AddSeconds(90))};
  auto* label = engine::GameObject::Create("Txt_Time")->AddComponent<engine::ui::Text>();
  auto* timer = label->gameObject()->AddComponent<EventTimer>();
  // The event code and the label are set before any frame runs, so the timer has both when it
  // starts counting.
  timer->_eventCode = "Event_Hopi";
  timer->_timeTMP = label;
  RunFrames(2);
  // Two frames take less than a tenth of a second, so the time left lies just under 90 and has
  // already begun to fall.
  EXPECT_GT(timer->CurTime(), 89.9);
  EXPECT_LT(timer->CurTime(), 90);
  EXPECT_EQ(label->text(), TranslateHandler::ConvertTimeText(engine::TimeSpan::FromSeconds(timer->CurTime())));
  EXPECT_NE(label->text().find('m'), std::string::npos) << label->text();
  const double before = timer->CurTime();
  RunFrames(1);
  EXPECT_LT(timer->CurTime(), before);

  auto* gone = engine::GameObject::Create("Txt_Gone")->AddComponent<EventTimer>();
  // No event of this code is in the list. The timer switches its whole object off instead of
  // showing a zero, and needs no label to do so.
  gone->_eventCode = "Event_Circus";
  RunFrames(2);
  EXPECT_FALSE(gone->gameObject()->activeSelf()) << "no event: the label hides";
}

}  // namespace
