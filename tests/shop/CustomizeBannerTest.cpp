// The shop banner page: its level condition, its event window (absent, empty and named event
// codes), and the dessert-cafe page's tap (report, ink, the normal board before the cafe lesson).
#include "support/RecordFixture.h"

#include <string>
#include <vector>

#include "core/UIManager.h"
#include "core/popups/StandInPopup.h"
#include "data/DataFinder.h"
#include "data/handlers/GeneralDataHandler.h"
#include "engine/core/ComponentRegistry.h"
#include "missions/MissionManager.h"
#include "server/EventLogic.h"
#include "shop/banner/BannerTypes.h"
#include "shop/banner/Box_CustomizeBanner.h"
#include "state/records/Json_Client_Player.h"
#include "state/records/Json_Client_Tutorial.h"

namespace {

using testing_support::RecordTest;

class BoardProbe : public engine::Component {
 public:
  std::vector<std::string> boards;
  void ChangePanel(std::string board) { boards.push_back(std::move(board)); }
};

// The player is at level 5 and one event, Event_Xmas25, is running. Pages are built bare with
// their fields set by hand, so each test picks the conditions it needs.
class CustomizeBannerTest : public RecordTest {
 protected:
  void SetUp() override {
    RecordTest::SetUp();
    ASSERT_TRUE(BindAllTables());
    data().FirstDumpLoad();
    RegisterBannerTypes();
    StandInPopup::Register("DessertCafe");
    engine::ComponentRegistry::Register<BoardProbe>("BoardProbe");
    // The operation is registered by name with its argument type, which lets ChangePanel be
    // reached without knowing the probe's class.
    engine::ComponentRegistry::RegisterOperation<BoardProbe, std::string>("ChangePanel", &BoardProbe::ChangePanel);
    probe = Managers::UI().GetPopup("DessertCafe", false)->AddComponent<BoardProbe>();
    // The listener captures the fixture and is keyed by it; TearDown removes it by the same key
    // before the fixture is destroyed.
    Managers::Mission().eMissionProgressReported.Add(this, [this](std::string key, int32_t) { reports.push_back(key); });
    EventData e;
    e.payload = "MergeEvent:Event_Xmas25";
    e.end_at = 4000000000;
    EventLogic::EventList = std::vector<EventData>{e};
    data().PlayerData()->Level = 5;
  }
  void TearDown() override {
    Managers::Mission().eMissionProgressReported.RemoveAllOf(this);
    // The list is static, so it is put back to unset and the event does not carry over into other
    // tests.
    EventLogic::EventList.reset();
    RecordTest::TearDown();
  }
  Box_CustomizeBanner* Page(int shopType, std::optional<std::string> eventName, int level) {
    auto* page = engine::GameObject::Create("Page")->AddComponent<Box_CustomizeBanner>();
    page->_shopType = shopType;
    // Three cases stay distinct here: no value sets no event condition, an empty string is a
    // condition that matches any payload, and a name must occur in a payload.
    page->_eventName = std::move(eventName);
    page->_lvCondition = level;
    return page;
  }
  BoardProbe* probe = nullptr;
  std::vector<std::string> reports;
};

TEST_F(CustomizeBannerTest, APageShowsFromItsLevelAndOnlyInsideItsEventsWindow) {
  // With the player at 5, level 6 hides and level 5 shows, so the limit is inclusive. Event_Hopi
  // is in no payload and hides.
  const struct {
    int level;
    std::optional<std::string> eventName;
    bool shown;
  } cases[] = {{6, std::nullopt, false},       {5, std::nullopt, true},        {5, "Event_Xmas25", true},
               {5, "Event_Hopi", false},       {5, std::string(), true}};
  for (const auto& c : cases) {
    Box_CustomizeBanner* page = Page(0, c.eventName, c.level);
    page->CheckLevelCondition();
    EXPECT_EQ(page->gameObject()->activeSelf(), c.shown) << c.level << " " << c.eventName.value_or("(none)");
  }
  // An empty event name is in every payload: with no event at all the page hides.
  EventLogic::EventList = std::vector<EventData>{};
  // Level 1 is met by the player, so only the empty event list can hide this page.
  Box_CustomizeBanner* page = Page(0, std::string(), 1);
  page->CheckLevelCondition();
  EXPECT_FALSE(page->gameObject()->activeSelf());
  EXPECT_TRUE(LogContains(Box_CustomizeBanner::kNoEvent));
}

TEST_F(CustomizeBannerTest, TheDessertCafePageReportsAndOpensTheNormalBoardBeforeTheCafeLesson) {
  auto line = DataFinder::General().FindClientTutorialCodeNameBy("Tutorial_30_Content_00");
  ASSERT_NE(line, nullptr);
  const struct {
    bool cleared;
    const char* board;
  } cases[] = {{false, "Normal"}, {true, "Event_Xmas25"}};
  for (const auto& c : cases) {
    // The lesson's own record is changed in place, and its Clear flag alone decides between the
    // normal board and the event's.
    line->Clear = c.cleared;
    probe->boards.clear();
    // Both lists are compared whole, so what the previous round recorded has to go first.
    reports.clear();
    Box_CustomizeBanner* page = Page(7, std::string("Event_Xmas25"), 5);
    page->CheckLevelCondition();
    page->OnSelect();
    // The report is made within the tap itself, before the transition has opened the popup.
    EXPECT_EQ(reports, std::vector<std::string>{"Open_Dessert_Store"});
    ASSERT_TRUE(RunUntil([] { return Managers::UI().IsPopupVisible("DessertCafe"); }, 5));
    // The board is switched after the popup becomes visible, so a little more time is needed.
    RunFor(0.5);
    EXPECT_EQ(probe->boards, std::vector<std::string>{c.board});
    // Closed and played out before the next round, whose wait would otherwise be met by the popup
    // still open.
    StandInPopup::Find("DessertCafe")->Close();
    RunFor(1);
  }
}

}  // namespace
