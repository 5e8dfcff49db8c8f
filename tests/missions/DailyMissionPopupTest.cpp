// The daily and weekly mission popup: the claimed-box header and its bonus, the boxes' claims,
// locks and go-to, the main claims through the server (one request per claim while it waits),
// the weekly tab and its red dot, the daily reset's refill, and the main-screen quest toast.
#include "missions/MissionTestFixture.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/ObserverManager.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "core/popups/StandInPopup.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/net/MemoryTransport.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "missions/mentor/GameMentor.h"
#include "missions/popups/Box_RegularMission.h"
#include "missions/popups/Popup_DailyMission.h"
#include "missions/popups/RegularMissionPanel.h"
#include "missions/popups/UI_ForcedArrow.h"
#include "missions/popups/UI_QuestMessage.h"
#include "restaurant/management/InformationCategory.h"
#include "server/PlayerLogic.h"
#include "server/http/HttpManager.h"
#include "state/GameManager.h"

namespace {

using engine::net::MemoryTransport;
using testing_support::MissionTest;

class DailyMissionPopupTest : public MissionTest {
 protected:
  // The server accepts claims by default. A test that needs a refusal or a delay changes the
  // transport through mem before it claims.
  void SetUp() override {
    MissionTest::SetUp();
    PlayerLogic::ResetStatics();
    auto t = std::make_unique<MemoryTransport>();
    mem = t.get();
    engine::net::Http::SetTransport(std::move(t));
    HttpManager::SetSite(HttpManager::Type::Main, "http://game.test/");
    mem->Reply("cash/earn", 200, R"({"response":{}})");
    mem->Reply("player/info", 200, R"({"response":{"player":{"id":"1","character_code":"X"},"player_cash":{"cash":9}}})");
    StandInPopup::Register("MailReward");
    StandInPopup::Register("CheckError");
    // Keeps the reports in order of arrival, so a test can compare the whole sequence as well as
    // count one key.
    Managers::Mission().eMissionProgressReported.Add(this, [this](std::string key, int32_t count) {
      reports.emplace_back(std::move(key), count);
    });
  }
  // The report handler captures this and has to go before the fixture does. codeDict is static, so
  // texts set by one test would otherwise be read by the next.
  void TearDown() override {
    Managers::Mission().eMissionProgressReported.RemoveAllOf(this);
    engine::net::Http::SetTransport(nullptr);
    OxtelService::codeDict.clear();
    MissionTest::TearDown();
  }

  // The UI manager is given the short name, while the facility keeps the instance under the
  // "Popup_" name. The helper waits for the Shown state and runs two more frames before returning.
  // The result may be null, so callers assert on it first.
  Popup_DailyMission* Open() {
    Managers::UI().ShowPopup("DaliyMission");
    PopupFacility& popups = Managers::UI().Popups();
    EXPECT_TRUE(RunUntil([&] { return popups.StateOf(popups.Instance("Popup_DaliyMission")) == PopupFacility::State::Shown; }, 2));
    RunFrames(2);
    engine::GameObject* go = popups.Instance("Popup_DaliyMission");
    return go ? go->GetComponent<Popup_DailyMission>() : nullptr;
  }
  // Shown is the one state that counts as open; a popup in another state, or one that is gone,
  // reads as closed.
  static bool IsOpen() {
    PopupFacility& popups = Managers::UI().Popups();
    return popups.StateOf(popups.Instance("Popup_DaliyMission")) == PopupFacility::State::Shown;
  }
  // Searches just the boxes the page shows at the moment and skips those without data. A missing
  // box records a failure and returns null.
  static Box_RegularMission* BoxOf(RegularMissionPanel* page, int32_t index) {
    for (Box_RegularMission* box : page->ShownBoxes())
      if (box->ClientData && box->ClientData->Index == index) return box;
    ADD_FAILURE() << "no box " << index;
    return nullptr;
  }
  static std::vector<int32_t> Order(RegularMissionPanel* page) {
    std::vector<int32_t> out;
    for (Box_RegularMission* box : page->ShownBoxes()) out.push_back(box->ClientData->Index);
    return out;
  }
  // Claims a box whose mission has reached its target.
  void Claim(RegularMissionPanel* page, int32_t index) {
    // The mission is made claimable directly on the row, without counting up to its target.
    Row(index)->Complatable();
    Box_RegularMission* box = BoxOf(page, index);
    // A fatal assertion inside a helper returns from the helper alone; the calling test goes on.
    ASSERT_NE(box, nullptr);
    // The box is refreshed from its row before the tap, so that OnSelected() meets a claimable
    // mission. A tap on a box that is still running goes to the mission's place instead.
    box->UpdateText(box->ClientData.get());
    box->OnSelected();
    RunFrames(2);
    // Closes the reward popup if one came up, then leaves 30 frames so the next claim starts with
    // a clear screen.
    if (StandInPopup* reward = StandInPopup::Find("MailReward")) reward->Close();
    RunFrames(30);
  }
  // Counts how often the key was reported and ignores the reported amounts: one report of 5 counts
  // as 1.
  int Reported(const char* key) const {
    int n = 0;
    for (const auto& r : reports) n += r.first == key ? 1 : 0;
    return n;
  }
  static bool Shown(const engine::GameObject* go) { return go->activeSelf(); }

  MemoryTransport* mem = nullptr;
  std::vector<std::pair<std::string, int32_t>> reports;
};

TEST_F(DailyMissionPopupTest, FourClaimedDailyBoxesMakeTheMainMissionClaimable) {
  Popup_DailyMission* popup = Open();
  ASSERT_NE(popup, nullptr);
  RegularMissionPanel* daily = popup->_dailyMissionPanel;
  EXPECT_TRUE(Shown(daily->gameObject()));
  EXPECT_FALSE(Shown(popup->_weeklyMissionPanel->gameObject()));
  EXPECT_TRUE(popup->_CategoryList[0]->IsSelected());
  // Row 1, the main mission, has no box of its own. It is shown by the header, whose total of 4 is
  // the number of boxes.
  EXPECT_EQ(Order(daily), (std::vector<int32_t>{2, 101, 102, 103}));
  EXPECT_EQ(daily->_countTMP->text(), "0/4");

  struct Step {
    int32_t index;
    const char* header;
    float fill;
  };
  // The fill is the claimed share, so two of four give 0.5. The boxes are claimed out of index
  // order to show that the header counts claims and not positions.
  const Step steps[] = {{101, "1/4", 0.25f}, {2, "2/4", 0.5f}, {103, "3/4", 0.75f}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.index);
    Claim(daily, s.index);
    EXPECT_EQ(daily->_countTMP->text(), s.header);
    EXPECT_FLOAT_EQ(daily->_missionProgress->fillAmount, s.fill);
    // Three claims are not enough: the main mission stays Running until the fourth.
    EXPECT_EQ(Row(1)->State, State(MissionState::Running));
  }
  EXPECT_EQ(Reported("Clear_DailyMission"), 3);
  // Claimed boxes sink to the bottom; a completable one rises to the top.
  Row(102)->Complatable();
  popup->SortMission();
  const std::vector<int32_t> order = Order(daily);
  EXPECT_EQ(order.front(), 102);
  // The front entry is the claimable box and is left out. The order among the claimed ones is not
  // part of the rule, so they are sorted before the comparison.
  std::vector<int32_t> claimed(order.begin() + 1, order.end());
  std::sort(claimed.begin(), claimed.end());
  EXPECT_EQ(claimed, (std::vector<int32_t>{2, 101, 103}));
  // The header lights one segment per claimed box, so three of them must be active here.
  int marks = 0;
  for (engine::GameObject* mark : daily->_segmentLists) marks += Shown(mark) ? 1 : 0;
  EXPECT_EQ(marks, 3);

  // The fourth claim swaps the counter for the bonus text and turns on the light and the twinkle.
  // The completed mark stays off until the main mission itself has been claimed.
  Claim(daily, 102);
  EXPECT_EQ(daily->_countTMP->text(), TranslateHandler::ReadText("Button_Bonus"));
  EXPECT_EQ(Row(1)->State, State(MissionState::Complatable));
  EXPECT_TRUE(Shown(daily->_effectLight));
  EXPECT_TRUE(Shown(daily->_effectTwinkle));
  EXPECT_FALSE(Shown(daily->_complete));
}

TEST_F(DailyMissionPopupTest, TheMainClaimReportsFirstSendsOnceAndClaimsOnTheServersWord) {
  Popup_DailyMission* popup = Open();
  ASSERT_NE(popup, nullptr);
  RegularMissionPanel* daily = popup->_dailyMissionPanel;
  for (int32_t index : {2, 101, 102, 103}) Claim(daily, index);
  ASSERT_EQ(Row(1)->State, State(MissionState::Complatable));
  // Claiming the boxes has filled the list with reports of its own, so it is emptied before the
  // main claim is watched.
  reports.clear();
  // Holding the reply back for three frames opens a gap between request and answer, in which the
  // further taps below can be tried.
  mem->SetDelayFrames(3);

  daily->OnCompleted();
  // Both reports go out before the server has answered; the live row waits.
  EXPECT_EQ(reports, (std::vector<std::pair<std::string, int32_t>>{{"Clear_AllDailyMission", 1}, {"Clear_WeeklyMission", 1}}));
  EXPECT_EQ(Row(1)->State, State(MissionState::Complatable));
  ASSERT_EQ(mem->CountTo("cash/earn"), 1);
  const auto call = mem->RequestsTo("cash/earn").back();
  EXPECT_NE(call.url.find("cash/earn?type=DailyMissionComplete"), std::string::npos) << call.url;
  EXPECT_NE(call.body.find(R"("key":"DailyMission")"), std::string::npos);
  EXPECT_NE(call.body.find(R"(\"Index\":1,\"CurrentCount\":1,\"State\":3)"), std::string::npos) << call.body;

  // Taps while the claim is in flight send nothing and report nothing.
  RunFrames(1);
  // One of the three frames has passed, so the first claim is still waiting. The row is still
  // claimable at this point, so its state alone would not hold back a second request.
  daily->OnCompleted();
  daily->OnCompleted();
  EXPECT_EQ(mem->CountTo("cash/earn"), 1);
  EXPECT_EQ(reports.size(), 2u);

  // Together with the frame above this makes five, more than the delay of three, so the answer has
  // arrived and the row is claimed.
  RunFrames(4);
  EXPECT_EQ(Row(1)->State, State(MissionState::Complete));
  EXPECT_TRUE(Shown(daily->_complete));
  EXPECT_EQ(daily->_countTMP->text(), TranslateHandler::ReadText("Button_Bonus"));
  daily->OnCompleted();
  EXPECT_EQ(mem->CountTo("cash/earn"), 1) << "a claimed main mission asks for nothing";
}

TEST_F(DailyMissionPopupTest, ARefusedMainClaimStaysClaimableAndCanBeTriedAgain) {
  // Replaces the accepting answer from SetUp, so both tries below are refused.
  mem->Reply("cash/earn", 422, R"({"message":"REFUSED"})");
  Popup_DailyMission* popup = Open();
  ASSERT_NE(popup, nullptr);
  RegularMissionPanel* daily = popup->_dailyMissionPanel;
  for (int32_t index : {2, 101, 102, 103}) Claim(daily, index);
  // The reports go out before the request, so a refusal cannot take them back: the row is still
  // claimable, yet Clear_AllDailyMission has been reported once.
  daily->OnCompleted();
  RunFrames(3);
  EXPECT_EQ(Row(1)->State, State(MissionState::Complatable));
  EXPECT_NE(StandInPopup::Find("CheckError"), nullptr);
  EXPECT_EQ(Reported("Clear_AllDailyMission"), 1) << "the reports were already sent";
  // A second request shows that the refusal has ended the wait; if the popup still held the claim
  // as in flight, this tap would send nothing.
  daily->OnCompleted();
  EXPECT_EQ(mem->CountTo("cash/earn"), 2);
}

TEST_F(DailyMissionPopupTest, ABoxBelowItsLevelShowsTheLockAndNoButton) {
  Row(107)->State = State(MissionState::Running);  // "Delivery", from level 8
  Row(104)->State = State(MissionState::Running);  // "Merge_Mission_Clear", from level 3
  // The popup takes its boxes from the manager's list, so rows set running by hand need a Load()
  // before they can show up.
  Managers::Mission().Load();
  // Level 3 is exactly what row 104 asks for, and its box is open, so the limit is inclusive. Row
  // 107 asks for 8 and stays locked.
  Player().Level = 3;
  Popup_DailyMission* popup = Open();
  ASSERT_NE(popup, nullptr);
  struct Case {
    int32_t index;
    bool locked;
  };
  for (const Case& c : {Case{107, true}, Case{104, false}, Case{101, false}}) {
    SCOPED_TRACE(c.index);
    Box_RegularMission* box = BoxOf(popup->_dailyMissionPanel, c.index);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(Shown(box->_lockPanel), c.locked);
    EXPECT_EQ(Shown(box->_btnGoto->gameObject()), !c.locked);
    EXPECT_FALSE(Shown(box->_btnComplete->gameObject()));
  }
  EXPECT_EQ(BoxOf(popup->_dailyMissionPanel, 107)->_reqLevelTMP->text(), TranslateHandler::ConvertLvText("LvOpen", 8));
  // A claimed box takes no more touches.
  Claim(popup->_dailyMissionPanel, 101);
  // The box is looked up again by its mission, since a claim can change which box stands where.
  // Once claimed it lets touches through and hides its go-to button.
  Box_RegularMission* claimed = BoxOf(popup->_dailyMissionPanel, 101);
  EXPECT_FALSE(claimed->_canvasGroup->blocksRaycasts);
  EXPECT_TRUE(Shown(claimed->_complete));
  EXPECT_FALSE(Shown(claimed->_btnGoto->gameObject()));
}

TEST_F(DailyMissionPopupTest, EveryBoxMadeAfterTheOpeningShowsItsButtonTexts) {
  // Fixed texts make the labels comparable and independent of the translation tables; TearDown
  // removes them.
  OxtelService::codeDict["Button_Complete"] = "Claim";
  OxtelService::codeDict["Button_Goto"] = "Go";
  Row(203)->Complatable();
  Popup_DailyMission* popup = Open();
  ASSERT_NE(popup, nullptr);
  popup->SelectCategory("Weekly");
  RunFrames(2);
  // A missing label object or text component comes back as "(no label)", which fails the
  // comparison with a readable message instead of reading through a null pointer.
  const auto label = [](engine::ui::Button* button) {
    engine::GameObject* go = button->gameObject()->FindChild("Txt_Label");
    engine::ui::Text* text = go ? go->GetComponent<engine::ui::Text>() : nullptr;
    return text ? text->text() : std::string("(no label)");
  };
  for (RegularMissionPanel* page : {popup->_dailyMissionPanel, popup->_weeklyMissionPanel}) {
    // An empty list would let the loop below pass without checking a single box. _boxList holds
    // the page's boxes themselves, not just the ones on display.
    ASSERT_FALSE(page->_boxList.empty());
    for (Box_RegularMission* box : page->_boxList) {
      SCOPED_TRACE(box->gameObject()->name());
      EXPECT_EQ(label(box->_btnComplete), "Claim");
      EXPECT_EQ(label(box->_btnGoto), "Go");
    }
  }
  EXPECT_TRUE(Shown(BoxOf(popup->_weeklyMissionPanel, 203)->_btnComplete->gameObject()));
}

TEST_F(DailyMissionPopupTest, GoingClosesThePopupAndAsksTheGuidanceAMomentLater) {
  StandInPopup::Register("GoToShop");
  auto* mentor = engine::GameObject::Create("GameMentor")->AddComponent<GameMentor>();
  Popup_DailyMission* popup = Open();
  ASSERT_NE(popup, nullptr);
  // The weekly furniture-draw mission: its guidance opens "GoToShop".
  popup->SelectCategory("Weekly");
  RunFrames(2);
  // Mission 203 is still running, so the tap means going and not claiming. Touches are blocked at
  // once, and the guidance follows after a delay.
  BoxOf(popup->_weeklyMissionPanel, 203)->OnSelected();
  EXPECT_TRUE(Managers::Game().IsTouchBlock());
  // The two waits bracket that delay: nothing has opened after 0.1, and by 0.3 in total the shop
  // is visible and the touch block is lifted.
  RunFor(0.1);
  EXPECT_FALSE(Managers::UI().IsPopupVisible("GoToShop"));
  RunFor(0.2);
  EXPECT_TRUE(Managers::UI().IsPopupVisible("GoToShop"));
  EXPECT_FALSE(Managers::Game().IsTouchBlock());
  // The mentor now accepts the key of the mission that was tapped and turns down another mission's
  // key.
  EXPECT_TRUE(mentor->CanMentoring("Furniture_Gacha"));
  EXPECT_FALSE(mentor->CanMentoring("Get_Tip"));
  RunFor(1);
  EXPECT_FALSE(IsOpen());
}

TEST_F(DailyMissionPopupTest, TheWeeklyTabShowsEveryWeeklyMissionAndItsClaimReportsNothing) {
  // Made claimable before the popup opens, so that the weekly tab has a reason to show its red
  // dot.
  Row(203)->Complatable();
  Popup_DailyMission* popup = Open();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(Shown(popup->_weeklyMissionNotice));
  popup->SelectCategory("Weekly");
  RunFrames(2);
  // Opening the tab clears the dot although mission 203 is still unclaimed.
  EXPECT_FALSE(Shown(popup->_weeklyMissionNotice));
  EXPECT_TRUE(popup->_CategoryList[1]->IsSelected());
  EXPECT_FALSE(popup->_CategoryList[0]->IsSelected());
  RegularMissionPanel* weekly = popup->_weeklyMissionPanel;
  EXPECT_TRUE(Shown(weekly->gameObject()));
  EXPECT_FALSE(Shown(popup->_dailyMissionPanel->gameObject()));
  EXPECT_EQ(weekly->_clientData, Row(200));
  EXPECT_EQ(Order(weekly).front(), 203);
  // Row 200 is the header's mission, which leaves 201 to 207 as seven boxes. Six claims read "6/7"
  // and do not report Clear_DailyMission; the seventh makes row 200 claimable.
  for (int32_t index : {201, 202, 203, 204, 205, 206}) Claim(weekly, index);
  EXPECT_EQ(weekly->_countTMP->text(), "6/7");
  EXPECT_EQ(Reported("Clear_DailyMission"), 0);
  Claim(weekly, 207);
  EXPECT_EQ(Row(200)->State, State(MissionState::Complatable));
  reports.clear();
  // Unlike the daily main claim, which sends two reports first, the weekly one reports nothing and
  // goes straight to the server.
  weekly->OnCompleted();
  EXPECT_TRUE(reports.empty());
  ASSERT_EQ(mem->CountTo("cash/earn"), 1);
  EXPECT_NE(mem->RequestsTo("cash/earn").back().url.find("type=WeeklyMissionComplete"), std::string::npos);
  RunFrames(2);
  EXPECT_EQ(Row(200)->State, State(MissionState::Complete));
}

TEST_F(DailyMissionPopupTest, TheDailyResetRefillsTheBoxesFromTheSameList) {
  Popup_DailyMission* popup = Open();
  ASSERT_NE(popup, nullptr);
  RegularMissionPanel* daily = popup->_dailyMissionPanel;
  Claim(daily, 101);
  // A copy of the box pointers from before the reset, kept so that the number of boxes can be
  // compared afterwards.
  const std::vector<Box_RegularMission*> boxes = daily->_boxList;
  Player().Level = 5;
  Managers::Mission().DrawDailyMission();
  // The draw changes the rows, and this event makes the open popup show them. Box 101 was claimed
  // and reads "0/10" again, while row 105 runs in the record without a box.
  ObserverManager::Raise(Managers::Observer().eUpdateDaily);
  // The boxes are reused; the newly drawn rows wait for the next load.
  EXPECT_EQ(daily->_boxList.size(), boxes.size());
  EXPECT_EQ(Order(daily), (std::vector<int32_t>{2, 101, 102, 103}));
  EXPECT_EQ(BoxOf(daily, 101)->_successCountTMP->text(), "0/10");
  EXPECT_EQ(Row(105)->State, State(MissionState::Running));
}

TEST_F(DailyMissionPopupTest, TheHideRunsOnceAndTheCountdownTicks) {
  Popup_DailyMission* popup = Open();
  ASSERT_NE(popup, nullptr);
  RunFor(0.6);
  // Just the fixed beginning is compared, because the time after it depends on the clock.
  EXPECT_EQ(popup->_dailyMissionPanel->_timeTMP->text().rfind(TranslateHandler::ReadText("Mission_Reset") + " : ", 0), 0u)
      << popup->_dailyMissionPanel->_timeTMP->text();
  popup->Hide();
  EXPECT_TRUE(popup->IsHiding());
  // This call comes while the first hide is still running and must not disturb it; the popup ends
  // up closed as usual.
  popup->Hide();
  RunFor(1);
  EXPECT_FALSE(IsOpen());
}

TEST_F(DailyMissionPopupTest, TheQuestToastWritesOneLinePerQueuedMission) {
  auto* toast = engine::GameObject::Create("UI_QuestMessage")->AddComponent<UI_QuestMessage>();
  Row(101)->CurrentCount = 4;
  Row(102)->Complatable();
  // Row 101 is queued twice and still gives a single line, so three calls end in two lines.
  toast->SaveMessage(Row(101));
  toast->SaveMessage(Row(101));
  toast->SaveMessage(Row(102));
  // Queued missions wait for this event. It writes their lines and empties the queue.
  ObserverManager::Raise(Managers::Observer().eEnableCameraUI);
  ASSERT_EQ(toast->_tmpList.size(), 2u);
  const std::string sell = TranslateHandler::ReadText("SellFood");
  EXPECT_EQ(toast->_tmpList[0]->text(), sell + " 4 / 10");
  // A claimable mission shows the done text in brackets in place of its count.
  EXPECT_EQ(toast->_tmpList[1]->text(),
            TranslateHandler::ReadText("Get_Tip") + " (" + TranslateHandler::ReadText("Mission_Done") + ")");
  EXPECT_FLOAT_EQ(toast->_tmpList[1]->color.g, 0.92156863f);
  EXPECT_TRUE(toast->_sentQuestQueue.empty());
  // The toast is fully visible after 0.1 and has faded out completely by 2.4 in total.
  RunFor(0.1);
  EXPECT_FLOAT_EQ(toast->_canvasGroup->alpha, 1.0f);
  RunFor(2.3);
  EXPECT_FLOAT_EQ(toast->_canvasGroup->alpha, 0.0f);
  // One row alone reuses the first line.
  toast->ShowMessage(Row(101));
  EXPECT_EQ(toast->_tmpList.size(), 2u);
  EXPECT_TRUE(Shown(toast->_tmpList[0]->gameObject()));
  EXPECT_FALSE(Shown(toast->_tmpList[1]->gameObject()));
}

TEST_F(DailyMissionPopupTest, TheForcedArrowHidesItsTargetWhileActive) {
  auto* target = engine::GameObject::Create("Target");
  auto* go = engine::GameObject::Create("UI_ForcedArrow");
  auto* arrow = go->AddComponent<UI_ForcedArrow>();
  arrow->_forcedTarget = engine::Handle<engine::GameObject>(target);
  RunFrames(2);
  EXPECT_FALSE(target->activeSelf());
  // With the arrow's object switched off, the target can be turned on and stays on for the next
  // frames, so the hiding lasts just as long as the arrow is active.
  go->SetActive(false);
  target->SetActive(true);
  RunFrames(2);
  EXPECT_TRUE(target->activeSelf());
}

}  // namespace
