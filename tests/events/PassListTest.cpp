// The pass list and the fixed passes: the tab it opens on, the event tab's refusal, the entries'
// windows (an event ending now still shows), counters and taps; the level pass's steps, its two
// tracks in one tap, one request after the other, and a refused one; the cookware pass's chain; the pass button's red dot.
#include "support/RecordFixture.h"

#include <memory>
#include <string>
#include <vector>

#include "core/UIManager.h"
#include "core/hud/UI_Pass.h"
#include "core/popups/PopupFacility.h"
#include "core/popups/StandInPopup.h"
#include "data/DataFinder.h"
#include "data/handlers/ShopDataHandler.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/net/MemoryTransport.h"
#include "engine/text/Split.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "events/PassManager.h"
#include "events/TokenEventManager.h"
#include "events/pass/Box_Pass.h"
#include "engine/platform/Store.h"
#include "events/pass/CookwarePassPanel.h"
#include "events/pass/LevelPassPanel.h"
#include "events/pass/PassEventEntries.h"
#include "events/pass/PassTypes.h"
#include "events/pass/Popup_Pass.h"
#include "events/pass/Popup_PassList.h"
#include "server/EventLogic.h"
#include "server/PlayerLogic.h"
#include "server/http/HttpManager.h"
#include "state/GameManager.h"
#include "state/records/Json_Client_Cookware.h"
#include "state/records/Json_Client_Cookware_Pass.h"
#include "state/records/Json_Client_Level_Pass.h"
#include "state/records/Json_Client_Player.h"
#include "state/records/Json_Client_ShopPackage.h"
#include "support/StandInObject.h"

namespace {

using engine::DateTime;
using engine::net::MemoryTransport;
using testing_support::RecordTest;

// The clock is pinned to this moment in SetUp and event windows are written relative to it, so an
// end of exactly kNow or one second earlier tests the boundary precisely.
const DateTime kNow(2026, 10, 20, 9, 0, 0);

// Collects messages instead of drawing them. SetUp registers the type and its ShowMessage
// operation by name, so a sender can reach it without knowing this class.
class ToastProbe : public engine::Component {
 public:
  std::vector<std::string> messages;
  void ShowMessage(std::string message) { messages.push_back(std::move(message)); }
};

// The times are stored as whole Unix seconds. One payload may carry several "kind:code" entries
// separated by spaces, as the Halloween quest and token event do further down.
EventData Event(std::string payload, DateTime start, DateTime end) {
  EventData e;
  e.payload = std::move(payload);
  e.start_at = start.ToUnixSeconds();
  e.end_at = end.ToUnixSeconds();
  return e;
}

class PassListTest : public RecordTest {
 protected:
  // The tables are bound and the first dump loaded before anything touches player data, and the
  // request statics are reset before the new transport goes in. Level 4 is the default because it
  // is the lowest level at which the list opens on events; tests that need another level set it
  // before opening a popup.
  void SetUp() override {
    RecordTest::SetUp();
    ASSERT_TRUE(BindAllTables());
    data().FirstDumpLoad();
    testing_support::FinishOpeningLesson();  // the first station open
    RegisterPassTypes();
    engine::Engine::Get().clock.SetNow(kNow);
    PlayerLogic::ResetStatics();
    auto t = std::make_unique<MemoryTransport>();
    // The raw pointer has to be taken before the move, since the unique_ptr is empty afterwards.
    // It stays usable until TearDown replaces the transport.
    mem = t.get();
    engine::net::Http::SetTransport(std::move(t));
    HttpManager::SetSite(HttpManager::Type::Main, "http://game.test/");
    mem->Reply("player/info", 200, R"({"response":{"player":{"id":"1","character_code":"X"},"player_cash":{"cash":9}}})");
    for (const char* name : {"RemodelingEvent", "EventMission_Halloween25", "CheckError", "SeasonPass", "TokenEvent"})
      StandInPopup::Register(name);
    engine::ComponentRegistry::Register<ToastProbe>("ToastProbe");
    engine::ComponentRegistry::RegisterOperation<ToastProbe, std::string>("ShowMessage", &ToastProbe::ShowMessage);
    toast = testing_support::CreateStandInObject("UI_GameMessage")->AddComponent<ToastProbe>();
    data().PlayerData()->Level = 4;
  }
  // The transport and the event list are static, so whatever one test leaves there would be seen
  // by the next. After the transport is cleared, mem must not be used.
  void TearDown() override {
    engine::net::Http::SetTransport(nullptr);
    EventLogic::EventList.reset();
    EventLogic::EventCount = 0;
    RecordTest::TearDown();
  }
  // Both managers are initialised after the list is replaced, because Init is where they pick up
  // what is announced. The running count is passed separately from the list: the entries test
  // announces four events but passes 3, as one of them is already over.
  void Announce(std::vector<EventData> events, int running) {
    EventLogic::EventList = std::move(events);
    EventLogic::EventCount = running;
    Managers::Pass().Init();
    Managers::TokenEvent().Init();
  }
  // The half second lets the popup finish opening before its component is read. The pointer
  // belongs to this showing; tests fetch it again after each reopening.
  Popup_PassList* OpenList() {
    Managers::UI().ShowPopup("PassList");
    RunFor(0.5);
    return Managers::UI().Popups().Instance("Popup_PassList")->GetComponent<Popup_PassList>();
  }
  // Builds the path from the page and entry name, for example
  // "Container/Panel_Event/Content/Box_Hopi". The entry must exist in the popup even when it is
  // hidden, because the lookup result is used directly.
  template <class T>
  T* Entry(Popup_PassList* list, const char* page, const char* name) {
    return list->gameObject()->Find(std::string("Container/") + page + "/Content/" + name)->GetComponent<T>();
  }
  // Reads the row afresh on each call, so checks see what a claim has just written. The first dump
  // must have been loaded, or the list would have no front.
  Json_Client_Level_Pass& LevelRow() { return *data().Client_Level_PassList.front(); }
  // The popup is told which pass to show from the callback, once its instance exists. The code is
  // copied into a string that the callback captures by value, so it stays valid however late the
  // callback runs. Tests then fetch the built panel through Panel.
  LevelPassPanel* OpenPass(const char* code, int32_t id) {
    const std::string c = code;
    Managers::UI().ShowPopup("Pass", [c, id] { SendPopupInit(Managers::UI().Popups().Instance("Popup_Pass"), c, id); });
    RunFor(0.5);
    return nullptr;
  }
  // Gives null when the container holds no panel of that name, which lets a test assert that the
  // panel was built before using it.
  template <class T>
  T* Panel(const char* name) {
    engine::GameObject* go = Managers::UI().Popups().Instance("Popup_Pass")->Find(std::string("Container/PanelContainer/") + name);
    return go ? go->GetComponent<T>() : nullptr;
  }
  // The level pass panel's shown box of a step, if any.
  static Box_LevelPass* ShownStep(LevelPassPanel* panel, int level) {
    Box_LevelPass* found = nullptr;
    for (Box_LevelPass* step : panel->_boxList_Pass)
      if (step->gameObject()->activeSelf() && step->_lv == level) found = step;
    return found;
  }
  // Borrowed from the transport handed to Http; used to script replies and to read back the
  // requests sent.
  MemoryTransport* mem = nullptr;
  ToastProbe* toast = nullptr;
};

TEST_F(PassListTest, TheListOpensOnEventsFromLevelFourAndTheEventTabRefusesWithoutEvents) {
  Announce({Event("Quest:Event_Halloween25", kNow.AddDays(-1), kNow.AddDays(5))}, 1);
  data().PlayerData()->Level = 3;
  Popup_PassList* list = OpenList();
  EXPECT_EQ(list->SelectedKey(), "Pass");
  // The opening tab is chosen when the popup is shown, so the list has to be closed before a
  // change of level or events can show in it.
  list->ForcedHide();
  RunFor(0.5);

  data().PlayerData()->Level = 4;
  list = OpenList();
  EXPECT_EQ(list->SelectedKey(), "Event");
  EXPECT_TRUE(list->_panelEvent->activeSelf());
  list->ForcedHide();
  RunFor(0.5);

  Announce({}, 0);
  list = OpenList();
  EXPECT_EQ(list->SelectedKey(), "Pass");
  // With no events running, the refusal must leave both the selected key and the visible panel
  // unchanged, not just show a message.
  list->SelectCategory("Event");
  EXPECT_EQ(list->SelectedKey(), "Pass");
  EXPECT_TRUE(list->_panelPass->activeSelf());
  // Messages pile up over the whole test, so exactly one proves that only the tap was answered
  // with a toast; falling back to the pass tab on opening stays silent.
  ASSERT_EQ(toast->messages.size(), 1u);
  EXPECT_EQ(toast->messages[0], TranslateHandler::ReadText("NoEventMessage"));
}

TEST_F(PassListTest, EntriesShowInsideTheirWindowEndIncludedAndLeadToTheirScreens) {
  // The windows cover both sides of the boundary: Hopi ends at kNow and still shows, Circus ended
  // one second before and does not. The first event feeds two entries from a single payload.
  Announce({Event("Quest:Event_Halloween25 TokenEvent:Event_Halloween25", kNow.AddDays(-1), kNow.AddDays(5)),
            Event("TokenEvent:Event_Hopi", kNow.AddDays(-3), kNow), Event("TokenEvent:Event_Circus", kNow.AddDays(-3), kNow.AddSeconds(-1)),
            Event("SeasonPass:Event_Remodel", kNow.AddDays(-1), kNow.AddDays(9))},
           3);
  Popup_PassList* list = OpenList();
  auto* quests = Entry<Box_Halloween25EventList>(list, "Panel_Event", "Box_Halloween25");
  EXPECT_TRUE(quests->gameObject()->activeSelf());
  EXPECT_EQ(quests->_progressTMP->text(), "0/7");
  EXPECT_EQ(quests->_progressFill->fillAmount, 0.0f);
  // The remaining time runs to the event's end, five days or 432000 seconds away, with one second
  // of slack.
  EXPECT_NEAR(quests->CurTime(), 5 * 86400.0, 1.0);
  EXPECT_TRUE(Entry<Box_TokenEventList>(list, "Panel_Event", "Box_Hopi")->gameObject()->activeSelf()) << "ends this second";
  EXPECT_FALSE(Entry<Box_TokenEventList>(list, "Panel_Event", "Box_Circus")->gameObject()->activeSelf());

  // The token balance follows gains while the list is open.
  auto* treat = Entry<Box_TokenEventList>(list, "Panel_Event", "Box_TrickorTreat25");
  EXPECT_EQ(treat->_tokenTMP->text(), "0");
  // The text is checked straight after the gain with no frame run in between, so the entry must
  // update as part of the gain itself.
  Managers::TokenEvent().GainToken("Event_Halloween25", 7, "Test", false);
  EXPECT_EQ(treat->_tokenTMP->text(), "7");

  Entry<Box_RemodelEventList>(list, "Panel_Event", "Box_Remodel")->TryShowPopup();
  RunFor(0.5);
  EXPECT_TRUE(Managers::UI().IsPopupVisible("RemodelingEvent"));
  EXPECT_FALSE(Managers::UI().IsPopupVisible("PassList"));
  StandInPopup::Find("RemodelingEvent")->Close();
  RunFor(0.5);

  // Below level 4 the quest entry stays hidden inside its window.
  data().PlayerData()->Level = 3;
  list = OpenList();
  // At level 3 the list opens on the pass tab even though events are running, so the event tab is
  // chosen by hand before its entry is checked.
  list->SelectCategory("Event");
  EXPECT_FALSE(Entry<Box_Halloween25EventList>(list, "Panel_Event", "Box_Halloween25")->gameObject()->activeSelf());
}

TEST_F(PassListTest, TheLevelPassEntryCountsPastTwentyAndTheCookwareEntryCountsFoundStations) {
  Announce({}, 0);
  // A level above the pass's twenty steps is shown as it is, 25/20, and not cut to 20/20. The
  // cookware count of 1 comes from the one station the fixture opened.
  data().PlayerData()->Level = 25;
  Popup_PassList* list = OpenList();
  EXPECT_EQ(Entry<Box_Pass>(list, "Panel_Pass", "Box_LevelPass")->_progressTMP->text(), "<sprite=6> 25/20");
  EXPECT_EQ(Entry<Box_Pass>(list, "Panel_Pass", "Box_CookwarePass")->_progressTMP->text(), "<sprite=6> 1/7");
  EXPECT_TRUE(Entry<Box_Pass>(list, "Panel_Pass", "Box_LevelPass")->_notice->activeSelf());
}

TEST_F(PassListTest, TheLevelPassClaimsBothTracksOfAStepAndARefusedPaidRequestStaysClaimable) {
  // Level 5 makes steps 1 to 5 reachable, which is the count the loop below expects.
  data().PlayerData()->Level = 5;
  DataFinder::Shop().FindClientShopPackageBy(11000)->Buy = 0;  // the paid track is open
  OpenPass("LevelPass", 11000);
  auto* panel = Panel<LevelPassPanel>("LevelPassPanel");
  ASSERT_NE(panel, nullptr);
  EXPECT_FLOAT_EQ(panel->_ExpBar->fillAmount, 0.22f);
  int claimable = 0;
  Box_LevelPass* step3 = nullptr;
  for (Box_LevelPass* step : panel->_boxList_Pass) {
    if (!step->gameObject()->activeSelf()) continue;
    // A shown step must either be claimable on both tracks or lie above level 5. Together with the
    // total of five, this proves that no reached step is half open and no later one is open early.
    if (step->_isFreeGetable && step->_isPayGetable) ++claimable;
    else EXPECT_GT(step->_lv, 5);
    if (step->_lv == 3) step3 = step;
  }
  EXPECT_EQ(claimable, 5);
  ASSERT_NE(step3, nullptr);

  // The handler captures this by reference, so clearing it later changes the server's answer
  // without installing a new handler.
  bool refusePaid = true;
  mem->On("cash/earn", [&refusePaid](const engine::net::HttpRequest& request) {
    engine::net::HttpResponse response;
    const bool refused = refusePaid && request.url.find("Pass_LevelUp_Pay") != std::string::npos;
    // Delivered but not successful describes a server that answered with a refusal, which is a
    // different case from a request that got no reply.
    response.delivered = true;
    response.success = !refused;
    response.status = refused ? 422 : 200;
    response.body = refused ? R"({"message":"refused"})" : R"({"response":{}})";
    return response;
  });
  // One tap claims both tracks, but in turn: the free request goes out at once and the paid one
  // only after its answer. A second tap in between adds nothing, which the total of two calls
  // confirms.
  step3->GetReward();
  EXPECT_EQ(mem->CountTo("cash/earn"), 1) << "the paid request waits for the free one's answer";
  step3->GetReward();  // refused while the requests run
  RunFor(0.5);
  const auto calls = mem->RequestsTo("cash/earn");
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_NE(calls[0].url.find("type=Pass_LevelUp_Free&sub_id=100"), std::string::npos) << calls[0].url;
  EXPECT_NE(calls[1].url.find("type=Pass_LevelUp_Pay&sub_id=101"), std::string::npos) << calls[1].url;
  // The dump is JSON text inside a JSON body, so its quotes arrive escaped and the raw strings
  // search for the backslashes too. The third flag is step 3, and the false after it shows that
  // the next step was left alone.
  EXPECT_NE(calls[0].body.find(R"("FreeOwned\":\"false/false/true/false)"), std::string::npos) << calls[0].body;
  EXPECT_NE(calls[0].body.find(R"("PayOwned\":\"false/false/false/false)"), std::string::npos)
      << "the free request's dump leaves the paid track as it is: " << calls[0].body;
  EXPECT_NE(calls[1].body.find(R"("FreeOwned\":\"false/false/true/false)"), std::string::npos) << calls[1].body;
  EXPECT_NE(calls[1].body.find(R"("PayOwned\":\"false/false/true/false)"), std::string::npos)
      << "the paid request's dump holds the granted free track and its own: " << calls[1].body;
  // The lengths cover the first three flags with their slashes: "false/false/true/" has 17
  // characters and "false/false/false/" has 18.
  EXPECT_EQ(LevelRow().FreeOwned.substr(0, 17), "false/false/true/");
  EXPECT_EQ(LevelRow().PayOwned.substr(0, 18), "false/false/false/") << "the refused paid claim";
  EXPECT_TRUE(step3->_isPayGetable);

  refusePaid = false;
  // The free track is already owned, so this tap sends just the paid request, bringing the total
  // from two to three.
  step3->GetReward();
  RunFor(0.5);
  ASSERT_EQ(mem->CountTo("cash/earn"), 3) << "only the paid track is left";
  EXPECT_EQ(LevelRow().PayOwned.substr(0, 17), "false/false/true/");
}

// A tap on a step with both tracks open: whichever request the server refuses, the server's record
// (the dump of each granted request) holds exactly the tracks granted, so a quit or a crash right
// after loses none and the refused one stays claimable. Without a reply the paid track waits for
// the next tap, the server's outcome being fetched.
TEST_F(PassListTest, EachLevelPassDumpMarksOnlyWhatTheServerHasGrantedByThen) {
  data().PlayerData()->Level = 5;
  DataFinder::Shop().FindClientShopPackageBy(11000)->Buy = 0;
  const struct {
    const char* name;
    int freeStatus;  // 0: no reply
    int payStatus;
    int requests;
    const char* freeOwned;  // the step's flags on the device afterwards
    const char* payOwned;
    const char* serverFree;  // the last granted dump's step 3 flags ("" when none was granted)
    const char* serverPay;
  } cases[] = {
      {"both granted", 200, 200, 2, "true", "true", "true", "true"},
      {"free refused", 409, 200, 2, "false", "true", "false", "true"},
      {"paid refused", 200, 403, 2, "true", "false", "true", "false"},
      {"both refused", 422, 422, 2, "false", "false", "", ""},
      {"free unanswered", 0, 200, 1, "false", "false", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts with nothing claimed on either track, because the row keeps what the case
    // before it granted.
    LevelRow().FreeOwned = LevelRow().PayOwned = "false/false/false/false/false/false/false/false/false/false/false/false/false/false/false/false/false/false/false/false";
    // The request count is compared per case, so earlier cases' calls have to go first.
    mem->ClearRequests();
    mem->On("cash/earn", [&c](const engine::net::HttpRequest& request) {
      const int status = request.url.find("Pass_LevelUp_Pay") != std::string::npos ? c.payStatus : c.freeStatus;
      // A status of 0 stands for a request without a reply. The paid request is then not sent at
      // all, which is why that case expects one request instead of two.
      if (status == 0) return engine::net::HttpResponse::Failure("timed out");
      return engine::net::HttpResponse::Reply(status, status == 200 ? R"({"response":{}})" : R"({"message":"refused"})");
    });
    mem->Reply("player/info", 200, R"({"response":{"player":{"id":"1","character_code":"X"},"player_cash":{"cash":9}}})");
    OpenPass("LevelPass", 11000);
    auto* panel = Panel<LevelPassPanel>("LevelPassPanel");
    ASSERT_NE(panel, nullptr);
    Box_LevelPass* step3 = ShownStep(panel, 3);
    ASSERT_NE(step3, nullptr);
    step3->GetReward();
    RunFor(1);
    // The step must be free again after every outcome, refusals and timeouts included, or later
    // taps on it would be ignored.
    EXPECT_EQ(step3->Pending(), 0);
    const auto calls = mem->RequestsTo("cash/earn");
    ASSERT_EQ(static_cast<int>(calls.size()), c.requests);
    // Cuts one field out of the escaped dump and returns its third flag, the one for step 3. From
    // \"FreeOwned\":\"false/false/true/false\" it takes the text between the last key quote and
    // the next escaped quote, splits it at the slashes and gives "true". A missing field or a list
    // that is too short gives "?", which matches none of the expected values.
    auto flag = [](const std::string& text, const char* field) {
      const std::string key = std::string("\\\"") + field + "\\\":\\\"";
      const auto at = text.find(key);
      if (at == std::string::npos) return std::string("?");
      const auto flags = engine::text::Split(text.substr(at + key.size(), text.find("\\\"", at + key.size()) - at - key.size()), '/');
      return flags.size() > 2 ? flags[2] : std::string("?");
    };
    std::string serverFree, serverPay;
    for (const auto& call : calls) {
      const int status = call.url.find("Pass_LevelUp_Pay") != std::string::npos ? c.payStatus : c.freeStatus;
      // A refused request leaves the server's record as it was, so the last granted dump counts.
      // With the paid track refused, the free request's dump stands and reads true for free and
      // false for paid.
      if (status != 200) continue;
      serverFree = flag(call.body, "FreeOwned");
      serverPay = flag(call.body, "PayOwned");
    }
    EXPECT_EQ(serverFree, c.serverFree);
    EXPECT_EQ(serverPay, c.serverPay);
    // The device's own row has to agree with the replies as well, not only the dumps that were
    // sent.
    EXPECT_EQ(engine::text::Split(LevelRow().FreeOwned, '/')[2], c.freeOwned);
    EXPECT_EQ(engine::text::Split(LevelRow().PayOwned, '/')[2], c.payOwned);
    // The popup is closed so that the next case builds its panel from the reset row.
    Managers::UI().Popups().Instance("Popup_Pass")->GetComponent<Popup_Pass>()->ForcedHide();
    RunFor(0.5);
  }
}

// The panel redrawn while a step's request runs (the paid track bought meanwhile): the step's
// later taps still send.
TEST_F(PassListTest, ALevelPassStepRedrawnWhileItsRequestRunsStillClaimsLater) {
  data().PlayerData()->Level = 5;
  DataFinder::Shop().FindClientShopPackageBy(11000)->Buy = 0;
  mem->Reply("cash/earn", 200, R"({"response":{}})");
  OpenPass("LevelPass", 11000);
  auto* panel = Panel<LevelPassPanel>("LevelPassPanel");
  ASSERT_NE(panel, nullptr);
  Box_LevelPass* step3 = ShownStep(panel, 3);
  ASSERT_NE(step3, nullptr);
  step3->GetReward();
  ASSERT_EQ(mem->CountTo("cash/earn"), 1);
  // The redraw happens while the free request is still unanswered, so the answer comes back to a
  // step that has been set up again in the meantime.
  panel->Init(11000);
  RunFor(0.5);
  EXPECT_EQ(step3->Pending(), 0);
  EXPECT_EQ(mem->CountTo("cash/earn"), 1) << "the redraw dropped the paid track's turn";
  step3->GetReward();
  RunFor(0.5);
  // Only a lower bound is set, as the point is that the step sends again. The paid flag below
  // shows that the claim went through as well.
  EXPECT_GT(mem->CountTo("cash/earn"), 1);
  EXPECT_EQ(engine::text::Split(LevelRow().PayOwned, '/')[2], "true");
}

// The shop package is left as loaded, so the paid track is locked here, unlike in the tests that
// set Buy to 0. The lock must keep the paid request from being sent, not merely cover the reward.
TEST_F(PassListTest, WithTheLevelPassLockedATapClaimsOnlyTheFreeReward) {
  data().PlayerData()->Level = 5;
  mem->Reply("cash/earn", 200, R"({"response":{}})");
  OpenPass("LevelPass", 11000);
  auto* panel = Panel<LevelPassPanel>("LevelPassPanel");
  Box_LevelPass* step1 = ShownStep(panel, 1);
  ASSERT_NE(step1, nullptr);
  EXPECT_TRUE(step1->_payLock->activeSelf());
  step1->GetReward();
  RunFor(0.5);
  ASSERT_EQ(mem->CountTo("cash/earn"), 1) << mem->RequestsTo("cash/earn").back().url;
  EXPECT_EQ(LevelRow().FreeOwned.substr(0, 5), "true/");
  EXPECT_EQ(LevelRow().PayOwned.substr(0, 6), "false/");
}

// The dump is the server's record of the claim, and what a quit or a crash before the device's own
// save leaves: it holds the row the completion saves, the notices the panel drew included.
TEST_F(PassListTest, ALevelPassClaimsDumpHoldsTheRowItsCompletionSaves) {
  data().PlayerData()->Level = 5;
  mem->Reply("cash/earn", 200, R"({"response":{}})");
  OpenPass("LevelPass", 11000);
  auto* panel = Panel<LevelPassPanel>("LevelPassPanel");
  ASSERT_NE(panel, nullptr);
  Box_LevelPass* step3 = ShownStep(panel, 3);
  ASSERT_NE(step3, nullptr);
  step3->GetReward();
  RunFor(0.5);
  const auto calls = mem->RequestsTo("cash/earn");
  ASSERT_EQ(calls.size(), 1u);
  // These are the flags of the steps above level 5, which stay false in all four texts since they
  // have not been reached.
  const std::string rest = "/false/false/false/false/false/false/false/false/false/false/false/false/false/false/false";
  EXPECT_EQ(LevelRow().FreeOwned, "false/false/true/false/false" + rest);
  // Of the five reached steps, only the third loses its free notice, because it has just been
  // claimed.
  EXPECT_EQ(LevelRow().FreeNotice, "true/true/false/true/true" + rest) << "reached and unclaimed, but the claimed step";
  EXPECT_EQ(LevelRow().PayNotice, "true/true/true/true/true" + rest) << "the paid state does not look at the lock";
  // Each saved text must appear whole in the request body. The flags contain only letters and
  // slashes, so they can be searched for without escaping.
  for (const std::string& saved : {LevelRow().FreeOwned, LevelRow().PayOwned, LevelRow().FreeNotice, LevelRow().PayNotice})
    EXPECT_NE(calls[0].body.find(saved), std::string::npos) << saved << " in " << calls[0].body;
}

TEST_F(PassListTest, TheLevelPassBuyButtonWaitsForTheServersTrueAndAnUnknownPassLeavesThePopupEmpty) {
  // The comparison is exact: only "True" with a capital enables the button. The lower-case text
  // and a reply without the field both leave it disabled.
  const struct {
    const char* reply;
    bool enabled;
  } cases[] = {{R"({"response":{"available":"True"}})", true}, {R"({"response":{"available":"true"}})", false},
               {R"({"response":{}})", false}};
  for (const auto& c : cases) {
    // The answer is set before the popup opens because opening it is what sends the check; the
    // frames run afterwards let the reply reach the button.
    mem->Reply("shop/product_check", 200, c.reply);
    OpenPass("LevelPass", 11000);
    RunFrames(5);
    auto* panel = Panel<LevelPassPanel>("LevelPassPanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->_purchaseBtn->interactable, c.enabled) << c.reply;
    Managers::UI().Popups().Instance("Popup_Pass")->GetComponent<Popup_Pass>()->ForcedHide();
    RunFor(0.5);
  }
  // The popup has no panel for this code, so the container stays empty. That also shows that no
  // level pass panel was left over from the cases above.
  OpenPass("SeasonPass", 11000);
  RunFrames(2);
  EXPECT_EQ(Managers::UI().Popups().Instance("Popup_Pass")->Find("Container/PanelContainer")->childCount(), 0u);
}

TEST_F(PassListTest, ACookwarePassBoxBuysOnlyOnceTheServersCheckSaysTrue) {
  for (const auto& station : data().Client_CookwareList)
    if (station && station->Index <= 2) station->IsFound = true;
  auto& pass = *data().Client_Cookware_PassList.front();
  pass.Purcahsed = "true/false/true/true/false/true/true";
  pass.PayOwned = "true/false/false/false/false/false/false";  // the chain has reached the paid box
  // The product is on offer in the store, so the empty purchase list checked below is not due to a
  // missing product.
  engine::platform::Store::SetProducts({{"morvantle.pass.cookware1", 4.99, "USD", "pass.cookware1"}});
  const struct {
    const char* reply;
    bool enabled;
  } cases[] = {{R"({"response":{"available":"True"}})", true}, {R"({"response":{"available":"true"}})", false},
               {R"({"response":{}})", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reply);
    mem->Reply("shop/product_check", 200, c.reply);
    // Requests accumulate over the cases, so a new check is recognised by the count growing past
    // this value.
    const std::size_t checks = mem->RequestsTo("shop/product_check").size();
    OpenPass("CookwarePass", 12000);
    auto* panel = Panel<CookwarePassPanel>("CookwarePassPanel");
    ASSERT_NE(panel, nullptr);
    Box_CookwarePass* paid = panel->_boxList[1];  // the fish grill's box, not bought
    ASSERT_NE(paid->_purchaseBtn, nullptr);
    EXPECT_GT(mem->RequestsTo("shop/product_check").size(), checks);
    EXPECT_EQ(paid->_purchaseBtn->interactable, c.enabled);
    // Drawn again, it waits for the new answer: a press meanwhile buys nothing.
    paid->CheckState();
    EXPECT_FALSE(paid->_purchaseBtn->interactable) << "disabled until the check answers";
    // Called directly instead of through the disabled button, so the box itself has to turn the
    // purchase down while the check is open.
    paid->OnPurchase();
    RunFrames(5);
    EXPECT_NE(mem->RequestsTo("shop/product_check").back().body.find("morvantle.pass.cookware1"), std::string::npos);
    EXPECT_EQ(paid->_purchaseBtn->interactable, c.enabled);
    EXPECT_TRUE(engine::platform::Store::Requested().empty()) << "no purchase before the check";
    Managers::UI().Popups().Instance("Popup_Pass")->GetComponent<Popup_Pass>()->ForcedHide();
    RunFor(0.5);
  }
}

TEST_F(PassListTest, ACookwareClaimOpensTheNextBoxAtOnceAndItsDumpHasOneMoreClaim) {
  // Stations 1 to 4 count as found, which leaves later ones to show the dark icon.
  for (const auto& station : data().Client_CookwareList)
    if (station && station->Index <= 4) station->IsFound = true;
  auto& pass = *data().Client_Cookware_PassList.front();
  pass.Purcahsed = "true/true/true/true/false/true/true";  // box 1 bought
  mem->Reply("cash/earn", 200, R"({"response":{}})");
  OpenPass("CookwarePass", 12000);
  auto* panel = Panel<CookwarePassPanel>("CookwarePassPanel");
  ASSERT_NE(panel, nullptr);
  auto& boxes = panel->_boxList;
  // A box needs its station found, its purchase made and the box before it claimed. The first has
  // none before it and is ready; the second meets the first two conditions but waits for its
  // neighbour.
  EXPECT_TRUE(boxes[0]->Claimable());
  EXPECT_FALSE(boxes[1]->Claimable()) << "the box before is not claimed";
  EXPECT_EQ(boxes[1]->_cookwareIcon->color.r, 1.0f) << "its station is found";
  EXPECT_EQ(boxes[5]->_cookwareIcon->color.r, 0.0f) << "its station is not found";

  boxes[0]->OnReward();
  RunFor(0.5);
  const auto call = mem->RequestsTo("cash/earn").back();
  EXPECT_NE(call.url.find("type=Pass_Cookware&sub_id=1"), std::string::npos) << call.url;
  // The two texts are searched for without their field names. They cannot be confused, because the
  // purchase flags hold several true values and the claim flags only the first.
  EXPECT_NE(call.body.find("true/true/true/true/false/true/true"), std::string::npos) << "ownership unchanged";
  EXPECT_NE(call.body.find("true/false/false/false/false/false/false"), std::string::npos) << "one more claim";
  EXPECT_EQ(pass.PayOwned, "true/false/false/false/false/false/false");
  // Read from the same box objects as before the claim, so the panel must have refreshed the next
  // box when the reply came in.
  EXPECT_TRUE(boxes[1]->Claimable()) << "the chain's next box opened without reopening";
  EXPECT_FALSE(boxes[4]->Claimable());
  ASSERT_NE(boxes[4]->_purchaseBtn, nullptr);
}

TEST_F(PassListTest, ThePassButtonsRedDotFollowsEveryPassSource) {
  Announce({}, 0);
  // The button is built by hand with only the dot it switches, so the test depends on no scene.
  engine::GameObject* button = engine::GameObject::Create("UI_Pass");
  engine::GameObject* dot = engine::GameObject::Create("Notice", button);
  auto* pass = button->AddComponent<UI_Pass>();
  pass->_notice = engine::Handle<engine::GameObject>(dot);
  data().PlayerData()->Level = 1;
  // With no station found the cookware pass has nothing to offer, so a lit dot can only come from
  // the level pass.
  for (const auto& station : data().Client_CookwareList)
    if (station) station->IsFound = false;
  // Level 1: the level pass's step 1 waits.
  pass->CheckNotice();
  EXPECT_TRUE(dot->activeSelf());
  // Replaces the first flag: dropping the 6 characters of "false/" and putting "true/" in front
  // marks step 1 as claimed. Both tracks need it, since the paid notice ignores the lock and would
  // keep the dot lit.
  LevelRow().FreeOwned = "true/" + LevelRow().FreeOwned.substr(6);
  LevelRow().PayOwned = "true/" + LevelRow().PayOwned.substr(6);
  pass->CheckNotice();
  EXPECT_FALSE(dot->activeSelf());
  // A found station whose cookware box is not claimed lights it: the cauldron's box is the first.
  DataFinder::Cookware().FindClientCookwareBy("Cookware_Cauldron")->IsFound = true;
  EXPECT_TRUE(Managers::Pass().CheckCookwarePassRewardNotice());
  pass->CheckNotice();
  EXPECT_TRUE(dot->activeSelf());
  // The first flag belongs to the cauldron's box, and no other station is found, so nothing is
  // left to claim.
  data().Client_Cookware_PassList.front()->PayOwned = "true/false/false/false/false/false/false";
  EXPECT_FALSE(Managers::Pass().CheckCookwarePassRewardNotice()) << "the one found station's box is claimed";
}

}  // namespace
