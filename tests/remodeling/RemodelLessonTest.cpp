// The remodeling lesson in the loaded town against the local server: the first remodel asked for at
// the panel runs step 25, whose reward comes from the stations before the reset; the reload leads
// into step 26 once although the town's return chain asks too; the fever's lesson singles out a
// balloon above the middle; the result's close starts step 27 once; the remodeling popup's lesson
// buys "OuterWall_101" for nothing, wears it and starts step 28 when the popup goes away; step 28's
// offers by the remodel event's window, after which the lesson is ended for good; a restart with the
// reward pending goes on with step 26, and a start after a quit elsewhere in the lesson with the step
// it had reached; and the popups opened outside the lesson guide nothing.
#include "remodeling/RemodelingFixture.h"

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <string>

#include "core/hud/panels/UI_SpecialPack.h"
#include "core/popups/StandInPopup.h"
#include "engine/io/Preferences.h"
#include "engine/platform/Analytics.h"
#include "engine/ui/UITree.h"
#include "missions/TutorialBase.h"
#include "missions/TutorialController.h"
#include "missions/TutorialKey.h"
#include "missions/TutorialManager.h"
#include "missions/steps/RemodelLessonSteps.h"
#include "missions/steps/Tutorial_28.h"
#include "remodeling/cycle/Popup_Remodeling_Confirm.h"
#include "remodeling/deco/Box_RemodelingDecoDetail.h"
#include "remodeling/deco/Popup_RemodelingDecoPurchase.h"
#include "remodeling/deco/RemodelingDecoPanel.h"
#include "remodeling/fever/Box_RemodelingBalloon.h"
#include "remodeling/fever/Popup_Remodeling_Fever_Complete.h"
#include "remodeling/fever/RemodelingFeverTutorialHandler.h"
#include "server/EventLogic.h"
#include "server/ServerTime.h"
#include "state/records/Json_Client_Tutorial.h"
#include "support/AccumulationProbe.h"
#include "support/ShippedTexts.h"
#include "world/CharacterManager.h"
#include "world/DialogManager.h"
#include "world/npc/NPC_Remodeling.h"

namespace {

using engine::BigNumber;

class RemodelLessonTest : public testing_support::RemodelingTest {
 protected:
  void SetUp() override {
    RemodelingTest::SetUp();
    if (HasFatalFailure()) return;
    for (const char* name : {"SeasonPass", "IAPSpecialPack"}) StandInPopup::Register(name);
    // A device that has shown its device guide, and a day already greeted: the return chain goes
    // straight to the pending remodel.
    engine::PlayerPrefs::SetInt("ShowDeviceGuide", 1);
    player().DailyNotice = true;
    player().IsAttendance = true;
    player().EventAttend_Fullmoon25 = true;
    // Every other lesson done, this one not.
    for (const auto& line : Managers::Data().Client_TutorialList)
      if (line) line->Clear = line->Index < 700 || line->Index >= 728;
    ASSERT_TRUE(testing_support::LoadEnglishTexts());
  }
  void TearDown() override {
    EventLogic::EventList.reset();
    RemodelingTest::TearDown();
  }

  static TutorialManager& Tutorial() { return Managers::Tutorial(); }
  static std::string CurrentStep() {
    TutorialController* controller = Tutorial().Controller.Get();
    TutorialBase* step = controller ? controller->CurrentTutorial() : nullptr;
    return step ? step->TutorialNum() : std::string();
  }
  static int Starts(int step) {
    int n = 0;
    for (const auto& line : Tutorial().Trace()) n += line == "StartTutorial " + std::to_string(step) + " reset";
    return n;
  }
  // Waits for the camera to reach the keeper, then passes the whole dialogue.
  void EndDialogue() {
    RunFor(0.6);
    Managers::Dialog().Skip();
    RunFrames(2);
  }
  static std::string GuideText() {
    engine::GameObject* box = engine::GameObject::FindGlobal(TutorialManager::kGuideTextName);
    engine::GameObject* text = box ? box->Find("Box/Text") : nullptr;
    if (!text || !text->activeInHierarchy()) return {};
    auto* label = text->GetComponent<engine::ui::Text>();
    return label ? label->text() : std::string();
  }
  static bool Pointing() {
    engine::GameObject* layer = engine::GameObject::FindGlobal(TutorialManager::kTouchGuideName);
    engine::GameObject* guide = layer ? layer->Find("TouchGuide") : nullptr;
    return guide && guide->activeInHierarchy();
  }
  static bool Pressable(const char* path) {
    const engine::ui::PressResult result = engine::ui::Press(path);
    if (!result) std::printf("press %s: %s\n", path, result.Describe().c_str());
    return static_cast<bool>(result);
  }
  static Popup_Remodeling_Fever_Complete* Result() {
    engine::GameObject* popup = Instance("Popup_Remodeling_Fever_Complete");
    return popup ? popup->GetComponent<Popup_Remodeling_Fever_Complete>() : nullptr;
  }
  static Box_RemodelingDecoDetail* Wall(RemodelingDecoPanel* panel) {
    for (const auto& h : panel->BoxDetailList())
      if (Box_RemodelingDecoDetail* box = h.Get(); box && box->IsActivated && box->CodeName() == "OuterWall_101")
        return box;
    return nullptr;
  }
  // The first remodel confirmed at the panel, before the lesson's dialogue.
  void ConfirmFirstRemodel() {
    RemodelingPanel* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    panel->OnRemodeling(false);
    ASSERT_TRUE(RunUntil([] { return Shown("Popup_Remodeling_Confirm"); }, 2));
    Instance("Popup_Remodeling_Confirm")->GetComponent<Popup_Remodeling_Confirm>()->OnConfirm();
  }
  // From the panel to the fever lesson's popup.
  Popup_Remodeling_Fever* RunIntoFever() {
    ConfirmFirstRemodel();
    if (HasFatalFailure()) return nullptr;
    EndDialogue();
    WaitForReset();
    if (HasFatalFailure()) return nullptr;
    EXPECT_TRUE(RunUntil([] { return CurrentStep() == "26"; }, 2));
    EndDialogue();
    EXPECT_TRUE(RunUntil([] { return Shown("Popup_Remodeling_Fever"); }, 2));
    engine::GameObject* popup = Instance("Popup_Remodeling_Fever");
    return popup ? popup->GetComponent<Popup_Remodeling_Fever>() : nullptr;
  }
};

TEST_F(RemodelLessonTest, TheFirstRemodelIsTheLessonsAndItsRewardComesFromTheStationsBeforeTheReset) {
  LoadTown(120, 0);
  ASSERT_FALSE(HasFatalFailure());
  const double expected = DataFinder::Remodeling().CalculateChuruReward(120);
  ASSERT_GT(expected, DataFinder::Remodeling().CalculateChuruReward(7)) << "the reset's levels pay less";
  Tutorial().ClearTrace();
  ConfirmFirstRemodel();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(CurrentStep(), "25");
  EXPECT_TRUE(Tutorial().IsTutorial);
  EXPECT_FALSE(Managers::Remodeling().IsResetting()) << "the dialogue comes first";
  EXPECT_EQ(DataFinder::Cookware().FindClientCookwareBy("Cookware_Cauldron")->CookwareLv, 30);

  EndDialogue();
  ASSERT_TRUE(Managers::Remodeling().IsResetting());
  EXPECT_EQ(Managers::Remodeling().RemodelingReward(), BigNumber(expected));
  EXPECT_EQ(player().SavedRemodelingRewardValue, BigNumber(expected).ToString());
  EXPECT_EQ(Reported("Play_Remodeling:1"), 1);
  for (const auto& row : Managers::Data().Client_CookwareList) EXPECT_EQ(row->CookwareLv, 1);

  // The reloaded town's start-up check and return chain ask for the fever during the reset; the
  // reset's end starts the fever lesson, once.
  WaitForReset();
  ASSERT_FALSE(HasFatalFailure());
  RunFor(1);
  EXPECT_EQ(Starts(26), 1);
  EXPECT_EQ(CurrentStep(), "26");
  EXPECT_TRUE(Tutorial().IsTutorial);
  EXPECT_FALSE(Managers::UI().IsPopupVisible("Remodeling_Fever")) << "the fever waits for the dialogue";
  EndDialogue();
  EXPECT_TRUE(Tutorial().ContainsKey(TutorialKey::RemodelingFever));
  ASSERT_TRUE(RunUntil([] { return Shown("Popup_Remodeling_Fever"); }, 2));
  RunFor(5);
  EXPECT_EQ(Starts(26), 1);
  EXPECT_EQ(Tutorial().TutorialQueue.size(), 0u);
}

TEST_F(RemodelLessonTest, TheFeverLessonGuidesOneBalloonAboveTheMiddleAndTheResultsCloseStartsStepTwentySevenOnce) {
  LoadTown(100, 0);
  ASSERT_FALSE(HasFatalFailure());
  engine::platform::Analytics::Clear();
  Tutorial().ClearTrace();
  Popup_Remodeling_Fever* fever = RunIntoFever();
  ASSERT_NE(fever, nullptr);
  RemodelingFeverTutorialHandler* lesson = fever->_tutorialHandler;
  ASSERT_NE(lesson, nullptr);
  ASSERT_TRUE(RunUntil([&] { return fever->IsPaused(); }, 8));
  Box_RemodelingBalloon* target = lesson->Target();
  ASSERT_NE(target, nullptr);
  EXPECT_GT(target->LocalHeight(), 0);
  // Every balloon listed before it was still below the middle a frame earlier.
  EXPECT_EQ(GuideText(), "Pop this balloon!");
  EXPECT_TRUE(Pointing());
  RunFor(3);
  EXPECT_TRUE(fever->IsPaused()) << "the lesson's fever waits for the touch";
  EXPECT_FALSE(fever->IsComplete());

  target->TouchBalloon();
  EXPECT_FALSE(fever->IsPaused());
  EXPECT_EQ(GuideText(), "");
  EXPECT_EQ(engine::platform::Analytics::Count("RemodelingTutorial_02_Step1_FeverStart"), 1);
  Break(fever, 9);
  ASSERT_TRUE(RunUntil([] { return Shown("Popup_Remodeling_Fever_Complete"); }, 3));
  Popup_Remodeling_Fever_Complete* result = Result();
  ASSERT_NE(result, nullptr);
  RunFrames(3);
  EXPECT_TRUE(Pointing()) << "the confirm button, once the result has opened";

  result->OnConfirm();
  EXPECT_EQ(engine::platform::Analytics::Count("RemodelingTutorial_02_Step2_FeverFinish"), 1);
  ASSERT_TRUE(RunUntil([] { return Starts(27) == 1; }, 2));
  EXPECT_EQ(CurrentStep(), "27");
  EXPECT_FALSE(Tutorial().ContainsKey(TutorialKey::RemodelingFever));
  // A second close of the result starts nothing more.
  result->OnConfirm();
  Managers::UI().ShowPopup("Remodeling_Fever_Complete");
  RunFrames(10);
  Managers::UI().HidePopup("Remodeling_Fever_Complete");
  RunFor(1);
  EXPECT_EQ(Starts(27), 1);
  // The credit came a second after the close.
  EXPECT_EQ(player().Count_Remodeling, 1);
  EXPECT_FALSE(player().IsRemodelingReward);
}

// The guided balloon takes its touch also where another balloon, its touch layer off, is drawn over it.
TEST_F(RemodelLessonTest, TheGuidedBalloonTakesATouchThroughABalloonDrawnOverIt) {
  LoadTown(100, 0);
  ASSERT_FALSE(HasFatalFailure());
  Popup_Remodeling_Fever* fever = RunIntoFever();
  ASSERT_NE(fever, nullptr);
  ASSERT_TRUE(RunUntil([&] { return fever->IsPaused(); }, 8));
  Box_RemodelingBalloon* target = fever->_tutorialHandler->Target();
  ASSERT_NE(target, nullptr);
  const auto& balloons = fever->BalloonLists();
  const auto at = std::find(balloons.begin(), balloons.end(), target);
  ASSERT_NE(at, balloons.end());
  ASSERT_NE(at + 1, balloons.end()) << "a balloon made after the guided one is drawn over it";
  Box_RemodelingBalloon* over = *(at + 1);
  over->StopMove();
  over->gameObject()->GetComponent<engine::ui::RectTransform>()->anchoredPosition =
      target->gameObject()->GetComponent<engine::ui::RectTransform>()->anchoredPosition;
  RunFrames(1);
  EXPECT_TRUE(Pressable((target->gameObject()->Path() + "/TouchLayer").c_str()));
  EXPECT_FALSE(fever->IsPaused()) << "the touch broke the guided balloon";
}

TEST_F(RemodelLessonTest, TheKeepersLessonBuysTheWallForNothingWearsItAndTheClosedPopupStartsStepTwentyEight) {
  LoadTown(100, 1);
  ASSERT_FALSE(HasFatalFailure());
  Managers::Game().GainMoney(MoneyType::Chur, BigNumber(50), "Test", nullptr, false, false);
  Tutorial().ClearTrace();
  Tutorial().StartTutorial(27);
  EndDialogue();
  RunFor(0.6);
  ASSERT_TRUE(Tutorial().ContainsKey(TutorialKey::RemodelingDeco));
  EXPECT_EQ(GuideText(), "Tap the remodeling keeper.");
  EXPECT_TRUE(Pointing());

  NPC_Remodeling* keeper = Managers::Character().RemodelingNPC.Get();
  ASSERT_NE(keeper, nullptr);
  keeper->Selected();
  ASSERT_TRUE(RunUntil([] { return Shown("Popup_Remodeling"); }, 2));
  RunFor(0.5);  // the camera's move to the keeper blocks touches meanwhile
  auto* popup = Instance("Popup_Remodeling")->GetComponent<Popup_Remodeling>();
  auto* panel = popup->_remodelingDecoPanel->GetComponent<RemodelingDecoPanel>();
  EXPECT_EQ(GuideText(), "Open the square's decorations.");
  EXPECT_EQ(engine::ui::FindUIObject("Popup_Remodeling/Container/Btn_Close")->activeInHierarchy(), false);
  // Only the guided tab takes the touch.
  EXPECT_FALSE(Pressable("Popup_Remodeling/Container/Category_RemodelingFoodmarket"));
  EXPECT_FALSE(Pressable("Popup_Remodeling/Container/RemodelingPanel/Btn_Remodeling"));
  ASSERT_TRUE(Pressable("Popup_Remodeling/Container/Category_RemodelingSquare"));
  RunFrames(3);
  EXPECT_EQ(GuideText(), "Choose the outer wall.");
  EXPECT_FALSE(Pressable("Popup_Remodeling/Container/RemodelingDecoPanel/Panel_List/Content/Way"));
  ASSERT_TRUE(Pressable("Popup_Remodeling/Container/RemodelingDecoPanel/Panel_List/Content/OuterWall"));
  RunFor(0.5);  // the camera moves to the wall
  EXPECT_EQ(GuideText(), "This wall is free during the lesson: tap it.");
  Box_RemodelingDecoDetail* wall = Wall(panel);
  ASSERT_NE(wall, nullptr);
  EXPECT_EQ(wall->Price(), BigNumber(0));
  EXPECT_FALSE(Pressable("Popup_Remodeling/Container/RemodelingDecoPanel/Panel_Detail/Content/OuterWall_106"));

  const BigNumber chur = Managers::Game().Chur();
  testing_support::AccumulationProbe owned("Get_RemodelingDeco");
  ASSERT_TRUE(Pressable("Popup_Remodeling/Container/RemodelingDecoPanel/Panel_Detail/Content/OuterWall_101"));
  ASSERT_TRUE(RunUntil([] { return Shown("Popup_RemodelingDecoPurchase"); }, 2));
  RunFrames(2);
  EXPECT_EQ(GuideText(), "Buy the wall.");
  auto* purchase = Instance("Popup_RemodelingDecoPurchase")->GetComponent<Popup_RemodelingDecoPurchase>();
  EXPECT_EQ(purchase->_priceTMP->text(), "<sprite=4>0");
  EXPECT_FALSE(engine::ui::FindUIObject("Popup_RemodelingDecoPurchase/Container/Btn_Cancel")->activeInHierarchy());
  purchase->OnConfirm();
  RunFrames(3);
  EXPECT_TRUE(wall->IsOwned());
  EXPECT_EQ(Managers::Game().Chur(), chur);
  EXPECT_EQ(owned.Last(), 1) << "the lesson's wall counts among the priced decorations";
  RunFor(0.5);
  EXPECT_EQ(GuideText(), "Tap the wall again to put it on.");
  ASSERT_TRUE(Pressable("Popup_Remodeling/Container/RemodelingDecoPanel/Panel_Detail/Content/OuterWall_101"));
  RunFrames(3);
  EXPECT_TRUE(wall->IsEquipped());
  EXPECT_EQ(GuideText(), "The wall is up! Close the window.");
  EXPECT_EQ(Starts(28), 0);
  ASSERT_TRUE(Pressable("Popup_Remodeling/Container/Btn_Close"));
  ASSERT_TRUE(RunUntil([] { return Starts(28) == 1; }, 2));
  EXPECT_EQ(CurrentStep(), "28");
  EXPECT_FALSE(Tutorial().ContainsKey(TutorialKey::RemodelingDeco));

  // Opened again outside the lesson, the popup has its close button, tabs and lists back.
  Tutorial().EndTutorial();
  RunFor(1);
  Managers::UI().ShowPopup("Remodeling");
  ASSERT_TRUE(RunUntil([] { return Shown("Popup_Remodeling"); }, 2));
  RunFrames(2);
  EXPECT_TRUE(engine::ui::FindUIObject("Popup_Remodeling/Container/Btn_Close")->activeInHierarchy());
  EXPECT_TRUE(Pressable("Popup_Remodeling/Container/Category_RemodelingFoodmarket"));
  RunFrames(3);
  EXPECT_TRUE(Pressable("Popup_Remodeling/Container/RemodelingDecoPanel/Panel_List/Content/Tree"));
  EXPECT_EQ(Starts(28), 1);
}

TEST_F(RemodelLessonTest, TheRemodelEventRunsFromItsStartToItsEndBothIncluded) {
  EventData event;
  event.payload = "{\"code\":\"Event_Remodel\"}";
  event.start_at = 1767571200;
  event.end_at = 1767657600;
  EventData other = event;
  other.payload = "{\"code\":\"Event_Xmas25\"}";
  other.start_at = 0;
  EventLogic::EventList = std::vector<EventData>{other, event};
  const auto at = [](int64_t s) { return Tutorial_28::RemodelEventRuns(engine::DateTime::FromUnixSeconds(s)); };
  EXPECT_FALSE(at(event.start_at - 1));
  EXPECT_TRUE(at(event.start_at));
  EXPECT_TRUE(at(event.end_at));
  EXPECT_FALSE(at(event.end_at + 1));
  EventLogic::EventList = std::vector<EventData>{other};
  EXPECT_FALSE(at(event.start_at));
  EventLogic::EventList.reset();
  EXPECT_FALSE(at(event.start_at));
}

TEST_F(RemodelLessonTest, StepTwentyEightEndsTheTutorialThenOffersThePassWhileTheEventRunsElseTheSpecialPackOnce) {
  LoadTown(100, 1);
  ASSERT_FALSE(HasFatalFailure());
  struct Case {
    const char* name;
    bool event;
    int64_t start, end;  // seconds from now
    bool passShownBefore, packShownBefore;
    bool pass, pack;
  };
  const Case cases[] = {
      {"running", true, -60, 60, false, false, true, false},
      {"not started", true, 60, 120, false, false, false, true},
      {"over", true, -120, -60, false, false, false, true},
      {"no event", false, 0, 0, false, false, false, true},
      {"pack shown before", false, 0, 0, false, true, false, false},
      {"pass shown before", true, -60, 60, true, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int64_t now = ServerTime::Now().ToUnixSeconds();
    EventData event;
    event.payload = "{\"code\":\"Event_Remodel\"}";
    event.start_at = now + c.start;
    event.end_at = now + c.end;
    EventLogic::EventList = c.event ? std::vector<EventData>{event} : std::vector<EventData>{};
    player().IAP_Open_Remodel_Pass = c.passShownBefore;
    player().IAP_Open_Deco_SpecialPack = c.packShownBefore;
    if (auto timer = DataFinder::General().FindSavedTimeBy(UI_SpecialPack::kTimerName, false)) timer->SavedTime = 0;
    StandInPopup* pass = StandInPopup::Find("SeasonPass");
    const std::size_t passInits = pass ? pass->initCalls.size() : 0;

    // Step 25's lines as the reload after the lesson's remodel left them.
    for (const char* code : {"Tutorial_25_Content_00", "Tutorial_25_Content_03"})
      DataFinder::General().FindClientTutorialCodeNameBy(code)->Clear = false;
    engine::platform::Analytics::Clear();

    Tutorial().StartTutorial(28);
    EndDialogue();
    EXPECT_FALSE(Tutorial().IsTutorial) << "the step ends the tutorial before its offers";
    for (const auto& line : Managers::Data().Client_TutorialList)
      if (line->Index >= 700 && line->Index < 728) {
        EXPECT_TRUE(line->Clear) << line->Index;
      }
    EXPECT_EQ(engine::platform::Analytics::Count("RemodelingTutorial_01"), 0) << "marked, not shown again";
    RunFor(0.5);
    EXPECT_FALSE(Managers::UI().IsPopupVisible("IAPSpecialPack")) << "the pack waits 0.55 s";
    RunFor(0.2);
    EXPECT_EQ(Managers::UI().IsPopupVisible("SeasonPass"), c.pass);
    EXPECT_EQ(Managers::UI().IsPopupVisible("IAPSpecialPack"), c.pack);
    if (c.pass) {
      pass = StandInPopup::Find("SeasonPass");
      ASSERT_NE(pass, nullptr);
      ASSERT_EQ(pass->initCalls.size(), passInits + 1);
      EXPECT_EQ((pass->InitArgs<std::string, int32_t>(passInits)),
                (std::tuple<std::string, int32_t>{"Event_Remodel", 10001}));
      EXPECT_TRUE(player().IAP_Open_Remodel_Pass);
      pass->Close();
    }
    if (c.pack) {
      EXPECT_TRUE(player().IAP_Open_Deco_SpecialPack);
      auto timer = DataFinder::General().FindSavedTimeBy(UI_SpecialPack::kTimerName, false);
      ASSERT_NE(timer, nullptr);
      EXPECT_GT(timer->SavedTime, 0) << "the 14-day offer is bound";
      StandInPopup::Find("IAPSpecialPack")->Close();
    }
    RunFor(1);
  }
}

TEST_F(RemodelLessonTest, ARestartWithTheRewardPendingGoesOnWithTheFeverLessonUntilTheLastLineIsClear) {
  player().IsRemodelingReward = true;
  player().SavedRemodelingRewardValue = "500";
  Tutorial().ClearTrace();
  LoadTownWithLevels({1, 1, 1, 1, 1, 1, 1}, 0);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(RunUntil([] { return Starts(26) == 1; }, 3));
  EXPECT_EQ(CurrentStep(), "26");
  EndDialogue();
  ASSERT_TRUE(RunUntil([] { return Shown("Popup_Remodeling_Fever"); }, 2));
  EXPECT_TRUE(Tutorial().ContainsKey(TutorialKey::RemodelingFever));
}

// A start after a quit anywhere in the lesson picks it up where it stopped: the step it had reached
// is due at the start-up check (step 25 before its remodel, step 27 once the fever's reward is in,
// step 28 before its offer, also with its lines all clear), a reward still pending leads into the
// fever through the return chain, and a lesson not begun or ended starts nothing.
struct Resume {
  const char* name;
  int reached;         // the step the lesson had reached (remodel_lesson::kEnded after its offer)
  bool rewardPending;  // the remodel's reward not yet credited
  bool linesClear;     // every line of the lesson clear
  const char* step;    // the step that runs after the start ("" for none)
};

void PrintTo(const Resume& c, std::ostream* out) { *out << c.name; }

class RemodelLessonResumeTest : public RemodelLessonTest, public testing::WithParamInterface<Resume> {};

TEST_P(RemodelLessonResumeTest, AStartAfterAQuitInTheLessonGoesOnWithTheStepItHadReached) {
  const Resume& c = GetParam();
  if (c.reached > 0) remodel_lesson::Reach(c.reached);
  player().IsRemodelingReward = c.rewardPending;
  player().SavedRemodelingRewardValue = c.rewardPending ? "500" : "0";
  if (c.linesClear)
    for (const auto& line : Managers::Data().Client_TutorialList)
      if (line) line->Clear = true;
  Tutorial().ClearTrace();
  LoadTownWithLevels({1, 1, 1, 1, 1, 1, 1}, c.reached >= 26 && !c.rewardPending ? 1 : 0);
  ASSERT_FALSE(HasFatalFailure());
  const std::string want = c.step;
  if (want.empty()) {
    RunFor(4);
    EXPECT_FALSE(Tutorial().IsTutorial);
    for (int step = 25; step <= 28; ++step) EXPECT_EQ(Starts(step), 0) << step;
    return;
  }
  ASSERT_TRUE(RunUntil([&] { return CurrentStep() == want && Tutorial().IsTutorial; }, 4)) << CurrentStep();
  EXPECT_EQ(Starts(std::stoi(want)), 1);
  for (int step = 25; step <= 28; ++step)
    if (step != std::stoi(want)) {
      EXPECT_EQ(Starts(step), 0) << step;
    }
  EXPECT_EQ(remodel_lesson::Reached(), std::stoi(want));
}

INSTANTIATE_TEST_SUITE_P(
    Quits, RemodelLessonResumeTest,
    testing::Values(Resume{"NotBegun", 0, false, false, ""}, Resume{"InTheFirstDialogue", 25, false, false, "25"},
                    Resume{"AfterTheRemodel", 25, true, false, "26"}, Resume{"InTheFever", 26, true, false, "26"},
                    Resume{"AfterTheFeversReward", 26, false, false, "27"},
                    Resume{"AtTheKeeper", 27, false, false, "27"}, Resume{"InTheClosingWords", 28, false, false, "28"},
                    Resume{"AfterTheClosingWords", 28, false, true, "28"},
                    Resume{"Ended", remodel_lesson::kEnded, false, true, ""}),
    [](const testing::TestParamInfo<Resume>& info) { return std::string(info.param.name); });

// The lesson ends for good with its offer: step 28 marks it so once the pass shows, and a later
// start leaves it alone.
TEST_F(RemodelLessonTest, TheLessonIsMarkedEndedOnceStepTwentyEightHasMadeItsOffer) {
  LoadTown(100, 1);
  ASSERT_FALSE(HasFatalFailure());
  const int64_t now = ServerTime::Now().ToUnixSeconds();
  EventData event;
  event.payload = "{\"code\":\"Event_Remodel\"}";
  event.start_at = now - 60;
  event.end_at = now + 60;
  EventLogic::EventList = std::vector<EventData>{event};
  Tutorial().StartTutorial(28);
  EXPECT_EQ(remodel_lesson::Reached(), 28);
  EndDialogue();
  ASSERT_TRUE(RunUntil([] { return Managers::UI().IsPopupVisible("SeasonPass"); }, 2));
  EXPECT_EQ(remodel_lesson::Reached(), remodel_lesson::kEnded);
  EXPECT_TRUE(player().IAP_Open_Remodel_Pass);
}

TEST_F(RemodelLessonTest, OutsideTheLessonThePopupsGuideNothingAndHideNothing) {
  LoadTown(100, 1);
  ASSERT_FALSE(HasFatalFailure());
  Tutorial().EndTutorial();
  RunFor(1);
  auto* popup = OpenPopup<Popup_Remodeling>("Remodeling");
  ASSERT_NE(popup, nullptr);
  RunFrames(3);
  EXPECT_TRUE(engine::ui::FindUIObject("Popup_Remodeling/Container/Btn_Close")->activeInHierarchy());
  EXPECT_EQ(GuideText(), "");
  EXPECT_FALSE(Pointing());
  ASSERT_TRUE(Pressable("Popup_Remodeling/Container/Category_RemodelingSquare"));
  RunFrames(3);
  ASSERT_TRUE(Pressable("Popup_Remodeling/Container/RemodelingDecoPanel/Panel_List/Content/OuterWall"));
  RunFor(0.5);
  auto* panel = popup->_remodelingDecoPanel->GetComponent<RemodelingDecoPanel>();
  Box_RemodelingDecoDetail* wall = Wall(panel);
  ASSERT_NE(wall, nullptr);
  EXPECT_EQ(wall->Price(), BigNumber(100)) << "its own price";
  EXPECT_TRUE(Pressable("Popup_Remodeling/Container/RemodelingDecoPanel/Panel_Detail/Content/OuterWall_106"));
  EXPECT_EQ(GuideText(), "");
  EXPECT_FALSE(Pointing());
}

}  // namespace
