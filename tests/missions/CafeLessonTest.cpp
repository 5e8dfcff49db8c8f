// The cafe lesson (step 23) on a level-3 town whose item log is empty, from the start-up check to
// its end: the host unlocks, entering clears the lesson's line, the energy lesson makes one item,
// two merges between the lesson slots (every other slot refuses the drop), the lesson order, the
// coffee beans and the shop's one offer; closing the cafe then starts the season-pass lesson
// (step 24). A quit inside the lesson carries it on at the next start; a finished lesson keeps its
// line through a replay of the season pass. Step 30 on the event board, and steps started by number.
#include <gtest/gtest.h>

#include "merge/DessertCafeFixture.h"

#include "core/widgets/UI_DessertCafe.h"
#include "merge/popups/Box_MergeShop.h"
#include "merge/ui/MergeMissionItem.h"
#include "merge/popups/MergeShopTutorialHandler.h"
#include "merge/popups/Panel_MergeShopItem.h"
#include "merge/popups/Popup_MergeShop.h"
#include "merge/popups/Popup_MergeShopConfirm.h"
#include "core/SceneManagerEx.h"
#include "merge/ui/DessertCafeTutorialHandler.h"
#include "missions/steps/Tutorial_23.h"
#include "missions/TutorialBase.h"
#include "missions/TutorialController.h"
#include "missions/TutorialManager.h"
#include "missions/guides/TouchGuide.h"
#include "missions/guides/UI_TouchGuide.h"
#include "server/ServerTime.h"
#include "state/GameManager.h"
#include "state/records/Json_Client_MergeItemLog.h"
#include "world/CharacterManager.h"
#include "world/npc/NPC_DessertCafe.h"

namespace {

using testing_support::DessertCafeTest;

class CafeLessonTest : public DessertCafeTest {
 protected:
  void BeforeTownLoad() override {
    player().Level = 3;
    Managers::Data().Client_MergeItemLog.clear();
    for (const char* line : {"Tutorial_23_Content_00", "Tutorial_24_Content_00"}) SetLine(line, false);
  }
  void SetUp() override {
    DessertCafeTest::SetUp();
    if (HasFatalFailure()) return;
    SetBoard({{27, "Brown_01"}, {28, "Brown_01"}, {29, "Brown_02"}});
  }
  static TutorialManager& tutorial() { return Managers::Tutorial(); }
  static void SetLine(std::string_view code, bool clear) {
    auto row = DataFinder::General().FindClientTutorialCodeNameBy(code);
    ASSERT_TRUE(row) << code;
    row->Clear = clear;
    row->FromSave = true;
  }
  static bool LineClear(std::string_view code) {
    auto row = DataFinder::General().FindClientTutorialCodeNameBy(code);
    return row && row->Clear;
  }
  static std::string CurrentStep() {
    TutorialBase* step = tutorial().Controller->CurrentTutorial();
    return step ? step->TutorialNum() : std::string();
  }
  static bool Holds(TutorialKey key) { return tutorial().ContainsKey(key); }
  static int ActiveItems() {
    int n = 0;
    for (MergeSlot* slot : Board().Slots()) n += slot->OwnedItem() ? 1 : 0;
    return n;
  }
  static void DragSlot(int32_t from, int32_t to) {
    MergeBoardView& view = *Cafe()->_mergeBoard.Get();
    view.BeginDrag(from, view.SlotCentre(from));
    view.EndDrag(view.SlotCentre(to));
  }
  static bool Traced(std::string_view line) {
    for (const auto& t : tutorial().Trace())
      if (t == line) return true;
    return false;
  }
  // The town's start-up check, run by its second start-up queue a few frames after the load.
  void StartUpCheck() { ASSERT_TRUE(RunUntil([] { return Traced("CheckTutorialClear"); }, 3)); }

  // From the start-up check into the cafe, the lesson's line cleared.
  void EnterTheCafe() {
    StartUpCheck();
    IntoTheCafe();
  }
  // From the started lesson's host into the cafe.
  void IntoTheCafe() {
    ASSERT_EQ(CurrentStep(), "23");
    ASSERT_TRUE(Holds(TutorialKey::EnterToDessertCafe));
    NPC_DessertCafe* host = Managers::Character().DessertCafe.Get();
    ASSERT_TRUE(host);
    ASSERT_TRUE(RunUntil([] { return Managers::Tutorial().TutorialQueue.size() == 1 && CurrentStep() == "23" &&
                                     Managers::Tutorial().NextTutorialCount() > 0; }, 1));
    RunFor(3);  // the focus, then the unlock animation's 2 s
    host->Selected();
    RunFor(0.5);
    UI_DessertCafe* button = Managers::UI().DessertCafeBtn.Get();
    ASSERT_TRUE(button);
    button->Enter();
    ASSERT_TRUE(RunUntil([] { return Cafe() && Cafe()->FirstOrderCard(); }, 8)) << "the cafe opens and its board loads";
    RunFrames(2);
  }
  // A restart as the device makes it: the screens and the tutorial's run state gone, the town
  // loaded again with the records as they stand, and its start-up check.
  void Restart() {
    // What runs next in this process is not the next run's: the queue goes first.
    TutorialManager& t = tutorial();
    t.TutorialQueue.clear();
    Managers::UI().ForcedHideAllPopup();
    RunFrames(PopupFacility::kHideFrames + 2);
    t.TutorialQueue.clear();
    t.IsTutorial = false;
    t.StopHighlight();
    t.HideDragGuide();
    t.HideTouchGuide(false);
    t.ClearTrace();
    Managers::Scene().CurrentSceneType = SceneType::Main;
    ASSERT_TRUE(engine::Engine::Get().scenes.LoadScene("Main"));
    StartUpCheck();
  }
};

TEST_F(CafeLessonTest, TheStartUpCheckStartsTheLessonAndTheHostUnlocksTwoSecondsAfterTheFocus) {
  StartUpCheck();
  ASSERT_EQ(CurrentStep(), "23");
  EXPECT_TRUE(Holds(TutorialKey::EnterToDessertCafe));
  NPC_DessertCafe* host = Managers::Character().DessertCafe.Get();
  ASSERT_TRUE(host);
  EXPECT_EQ(tutorial().TutorialQueue.size(), 1u) << "Sequence_01 waits for the unlock";
  RunFor(2.3);
  EXPECT_FALSE(Traced("run Tutorial_23 Sequence_01")) << "the half-second focus, then 2 s";
  RunFor(0.5);
  EXPECT_TRUE(Traced("run Tutorial_23 Sequence_01")) << "unlocked";
  EXPECT_EQ(tutorial().TutorialQueue.size(), 1u) << "Sequence_02 waits for the cafe";
  EXPECT_FALSE(LineClear("Tutorial_23_Content_00"));
}

TEST_F(CafeLessonTest, TheWholeLessonFromTheHostToTheShopThenTheSeasonPassLesson) {
  EnterTheCafe();
  EXPECT_TRUE(LineClear("Tutorial_23_Content_00")) << "entering clears the lesson's line";
  EXPECT_FALSE(Holds(TutorialKey::EnterToDessertCafe));
  EXPECT_TRUE(Holds(TutorialKey::CreateMergeItem));
  EXPECT_TRUE(tutorial().IsTutorial);

  // The energy lesson: one item in the first empty slot.
  const int before = ActiveItems();
  Energy().OnSelected();
  RunFrames(2);
  EXPECT_EQ(ActiveItems(), before + 1);
  EXPECT_NE(ItemAt(0), MergeItemType::None);
  EXPECT_TRUE(Holds(TutorialKey::ItemMerge));

  // The first merge: every slot but 28 refuses the drop.
  for (int32_t other : {0, 1, 29, 30}) {
    DragSlot(27, other);
    RunFor(0.3);
    EXPECT_EQ(ItemAt(27), MergeItemType::Brown_01) << "dropped on " << other;
  }
  DragSlot(27, 28);
  EXPECT_EQ(ItemAt(28), MergeItemType::Brown_02);
  EXPECT_TRUE(Holds(TutorialKey::ItemMerge) == false) << "the merge took the key";
  RunFor(0.5);
  EXPECT_TRUE(Holds(TutorialKey::ItemMerge)) << "the second merge lesson once the merged item shows";
  EXPECT_TRUE(Board().SlotAt(28)->IsLockedFromTutorial) << "slot 28 is locked again";
  DragSlot(28, 27);
  RunFor(0.3);
  EXPECT_EQ(ItemAt(28), MergeItemType::Brown_02);
  DragSlot(28, 29);
  EXPECT_EQ(ItemAt(29), MergeItemType::Brown_03);
  RunFor(0.5);

  // The order lesson: one Brown_03 for 3 (9 when special).
  ASSERT_TRUE(Holds(TutorialKey::ClearMergeMission));
  MergeMission* card = Orders().TutorialMission();
  ASSERT_TRUE(card);
  ASSERT_EQ(card->Items().size(), 1u);
  EXPECT_EQ(card->Items()[0]->Type(), MergeItemType::Brown_03);
  const int32_t reward = card->Data()->IsSpecial ? 9 : 3;
  EXPECT_EQ(card->RewardValue(), reward);
  EXPECT_TRUE(card->IsCompletable());
  const double beans = Managers::Game().CoffeeBeans();
  card->OnCompleteButtonClicked();
  RunFrames(2);
  EXPECT_EQ(Managers::Game().CoffeeBeans(), beans + reward + 20) << "the order's reward and the lesson's 20 beans";
  EXPECT_TRUE(Holds(TutorialKey::MergeShop));

  // The shop: only offer 102.
  Cafe()->OnShowMergeShop();
  ASSERT_TRUE(RunUntil([] { return Managers::Tutorial().ContainsKey(TutorialKey::MergeShopPurchase); }, 5));
  auto* shop = Managers::UI().Popups().Instance("Popup_MergeShop")->GetComponent<Popup_MergeShop>();
  ASSERT_TRUE(RunUntil([shop] { return shop->Boxes().size() > 2; }, 5));
  for (Box_MergeShop* box : shop->Boxes())
    if (box->Model().Index != 102) box->OnTryPurchase();
  RunFrames(10);
  EXPECT_FALSE(Managers::UI().IsPopupVisible("MergeShopConfirm")) << "no other offer can be bought";
  for (Box_MergeShop* box : shop->Boxes())
    if (box->Model().Index == 102) box->OnTryPurchase();
  ASSERT_TRUE(RunUntil([] { return Managers::UI().IsPopupVisible("MergeShopConfirm"); }, 5));
  auto* confirm = Managers::UI().Popups().Instance("Popup_MergeShopConfirm")->GetComponent<Popup_MergeShopConfirm>();
  RunFrames(10);
  Panel_MergeShopItem* panel = confirm->_sliderPanel->gameObject()->activeInHierarchy() ? confirm->_sliderPanel.Get()
                                                                                          : confirm->_basicPanel.Get();
  panel->OnPurchase();
  ASSERT_TRUE(RunUntil([] { return !Managers::Tutorial().IsTutorial; }, 5)) << "the purchase ends the lesson";
  EXPECT_TRUE(tutorial().IsTutorialPopupable) << "no device guide or offline sequence";
  EXPECT_TRUE(Traced("EndTutorial"));
  EXPECT_FALSE(Board().SlotAt(5)->IsLockedFromTutorial) << "the board's lesson mode ended";

  // Closing the cafe starts the season-pass lesson, which announces it.
  RunFor(3);
  for (const char* name : {"MailReward", "MergeShopConfirm", "MergeShop"})
    if (engine::GameObject* popup = Managers::UI().Popups().Instance(std::string("Popup_") + name))
      if (auto* p = popup->GetComponent<PopupBase>()) p->ForcedHide();
  RunFrames(PopupFacility::kHideFrames + 2);
  Cafe()->OnHide();
  ASSERT_TRUE(RunUntil([] { return CurrentStep() == "24"; }, 5));
  EXPECT_TRUE(Holds(TutorialKey::SeasonPass));
  ASSERT_TRUE(RunUntil([] { return Managers::UI().IsPopupVisible("OpenContent"); }, 5));
  RunFor(1);
  Managers::UI().Popups().Instance("Popup_OpenContent")->GetComponent<PopupBase>()->Hide();
  ASSERT_TRUE(RunUntil([] { return !Managers::Tutorial().IsTutorialPopupable; }, 5)) << "Sequence_01 ran";
  EXPECT_TRUE(Holds(TutorialKey::SeasonPass));
  EXPECT_FALSE(LineClear("Tutorial_24_Content_00")) << "the pass popups clear it";
}

// A quit inside the cafe lesson: the restart offers the lesson again (its board has logged items,
// but its mark stands), and back in the cafe it goes on with the lesson the board had reached;
// cut off again at the shop, it hands out its 20 coffee beans once.
TEST_F(CafeLessonTest, AQuitInsideTheCafeCarriesTheLessonOnWhereTheBoardStands) {
  EnterTheCafe();
  Energy().OnSelected();
  RunFrames(2);
  DragSlot(27, 28);
  RunFor(0.5);
  ASSERT_TRUE(Holds(TutorialKey::ItemMerge)) << "the second merge lesson";
  Restart();
  ASSERT_EQ(CurrentStep(), "23") << "the cafe lesson, not the season pass";
  EXPECT_FALSE(LineClear("Tutorial_23_Content_00"));
  IntoTheCafe();
  ASSERT_TRUE(RunUntil([] { return Holds(TutorialKey::ItemMerge); }, 2));
  EXPECT_FALSE(Holds(TutorialKey::CreateMergeItem)) << "no second energy lesson";
  EXPECT_EQ(ItemAt(28), MergeItemType::Brown_02);
  EXPECT_FALSE(Board().SlotAt(29)->IsLockedFromTutorial);
  DragSlot(28, 29);
  EXPECT_EQ(ItemAt(29), MergeItemType::Brown_03);
  RunFor(0.5);
  ASSERT_TRUE(Holds(TutorialKey::ClearMergeMission));
  MergeMission* card = Orders().TutorialMission();
  ASSERT_TRUE(card);
  const double beans = Managers::Game().CoffeeBeans();
  const int32_t reward = card->RewardValue();
  card->OnCompleteButtonClicked();
  RunFrames(2);
  EXPECT_EQ(Managers::Game().CoffeeBeans(), beans + reward + 20);
  ASSERT_TRUE(Holds(TutorialKey::MergeShop));

  Restart();
  ASSERT_EQ(CurrentStep(), "23");
  IntoTheCafe();
  ASSERT_TRUE(RunUntil([] { return Holds(TutorialKey::MergeShop); }, 2)) << "on with the shop lesson";
  EXPECT_EQ(Managers::Game().CoffeeBeans(), beans + reward + 20) << "its beans were handed out already";
}

// A quit right after the first merge, before the second merge lesson kept its mark: the saved
// board already holds the merge's Brown_02, so back in the cafe the lesson goes on with the second
// merge instead of pointing at the first one's emptied slot.
TEST_F(CafeLessonTest, AQuitBetweenAMergeAndTheNextLessonsMarkGoesOnWithTheNextMerge) {
  EnterTheCafe();
  Energy().OnSelected();
  RunFrames(2);
  DragSlot(27, 28);
  ASSERT_EQ(ItemAt(28), MergeItemType::Brown_02);
  Managers::Data().Save(StorableDataType::MergeBoard, false);
  tutorial().SetLessonMark(Tutorial_23::kProgress, 3);
  Restart();
  ASSERT_EQ(CurrentStep(), "23");
  IntoTheCafe();
  ASSERT_TRUE(RunUntil([] { return Holds(TutorialKey::ItemMerge); }, 2));
  RunFor(0.5);
  EXPECT_EQ(tutorial().LessonMark(Tutorial_23::kProgress), 4) << "the second merge lesson";
  EXPECT_FALSE(Board().SlotAt(29)->IsLockedFromTutorial);
  DragSlot(28, 29);
  EXPECT_EQ(ItemAt(29), MergeItemType::Brown_03);
}

// A finished cafe lesson (no mark, items in the log) whose season-pass lesson was cut off: the
// restart replays the season pass alone, and once that is done nothing replays again.
TEST_F(CafeLessonTest, AFinishedCafeLessonKeepsItsLineSoACutOffSeasonPassReplaysAloneOnce) {
  Managers::Data().Client_MergeItemLog.push_back(std::make_shared<Json_Client_MergeItemLog>());
  tutorial().SetLessonMark(Tutorial_23::kProgress, 0);
  SetLine("Tutorial_23_Content_00", false);
  Restart();
  EXPECT_EQ(CurrentStep(), "24");
  EXPECT_TRUE(LineClear("Tutorial_23_Content_00"));
  SetLine("Tutorial_24_Content_00", true);
  Restart();
  EXPECT_FALSE(tutorial().IsTutorial);
  EXPECT_FALSE(Traced("reset 600 to 700"));
}

// A player who has made an item already, as the town's start-up check finds it.
class CafeLessonAfterAnItemTest : public CafeLessonTest {
 protected:
  void BeforeTownLoad() override {
    CafeLessonTest::BeforeTownLoad();
    Managers::Data().Client_MergeItemLog.push_back(std::make_shared<Json_Client_MergeItemLog>());
  }
};

TEST_F(CafeLessonAfterAnItemTest, APlayerWhoHasMadeAnItemNeverGetsTheCafeLesson) {
  StartUpCheck();
  EXPECT_EQ(CurrentStep(), "24") << "the season-pass lesson comes instead";
}

// A level-2 player, below the cafe lesson, with the season-pass lesson's line clear.
class CafeLessonBelowItsLevelTest : public CafeLessonTest {
 protected:
  void BeforeTownLoad() override {
    CafeLessonTest::BeforeTownLoad();
    player().Level = 2;
    SetLine("Tutorial_24_Content_00", true);
  }
};

TEST_F(CafeLessonBelowItsLevelTest, OpeningTheCafeWithoutTheEnterKeyChangesNothingInTheTutorial) {
  StartUpCheck();
  Open();
  EXPECT_FALSE(LineClear("Tutorial_23_Content_00"));
  EXPECT_FALSE(tutorial().IsTutorial);
  EXPECT_EQ(CurrentStep(), "");
}

class EventBoardLessonTest : public CafeLessonTest {
 protected:
  void BeforeTownLoad() override {
    CafeLessonTest::BeforeTownLoad();
    SetLine("Tutorial_23_Content_00", true);
    SetLine("Tutorial_24_Content_00", true);
    SetLine("Tutorial_30_Content_00", false);
  }
  void SetUp() override {
    CafeLessonTest::SetUp();
    if (HasFatalFailure()) return;
    StartUpCheck();
  }
};

TEST_F(EventBoardLessonTest, TheCafeWithARunningEventBoardPointsAtTheSwitchOnce) {
  const int64_t now = ServerTime::Now().ToUnixSeconds();
  AnnounceXmas(now - 100, now + 100000);
  Open();
  EXPECT_EQ(CurrentStep(), "30");
  EXPECT_TRUE(LineClear("Tutorial_30_Content_00"));
  EXPECT_TRUE(Holds(TutorialKey::MergeEvent));
  EXPECT_TRUE(Board().SlotAt(0)->IsLockedFromTutorial);
  // A second call does nothing.
  DessertCafeTutorialHandler::Current()->StartMergeTutorial_EventBoard();
  EXPECT_EQ(std::count(tutorial().Keys().begin(), tutorial().Keys().end(), TutorialKey::MergeEvent), 1);
  Cafe()->OnChange(Popup_DessertCafe::kEventCode);
  ASSERT_TRUE(RunUntil([] { return !Managers::Tutorial().IsTutorial; }, 5));
  EXPECT_TRUE(tutorial().IsTutorialPopupable);
  ASSERT_TRUE(RunUntil([] { return Board().BoardType() == MergeBoardType::Event; }, 5));
  EXPECT_FALSE(Board().SlotAt(0)->IsLockedFromTutorial);
  // Never again: the line is clear.
  Close();
  tutorial().ClearTrace();
  Open();
  EXPECT_FALSE(Traced("StartTutorial 30"));
}

TEST_F(EventBoardLessonTest, NeverStartedWithoutAnEventBoardOrBeforeTheCafeLessonsLine) {
  Open();
  EXPECT_FALSE(tutorial().IsTutorial) << "no event board";
  Close();
  SetLine("Tutorial_23_Content_00", false);
  const int64_t now = ServerTime::Now().ToUnixSeconds();
  AnnounceXmas(now - 100, now + 100000);
  Open();
  EXPECT_FALSE(Traced("StartTutorial 30"));
  EXPECT_FALSE(LineClear("Tutorial_30_Content_00"));
  Close();
  // Closed cafe: the condition does not hold.
  SetLine("Tutorial_23_Content_00", true);
  tutorial().Controller->StartTutorial(30);
  EXPECT_EQ(CurrentStep(), "30");
  EXPECT_FALSE(tutorial().IsTutorial) << "started by number without a board it ends at once";
}

TEST_F(EventBoardLessonTest, StartedWithoutAnEventBoardTheStepEndsAndTheNextIsAskedAFifthOfASecondLater) {
  Open();
  tutorial().ClearTrace();
  const int before = tutorial().NextTutorialCount();
  tutorial().StartTutorial(30);
  EXPECT_FALSE(tutorial().IsTutorial);
  EXPECT_TRUE(Traced("EndTutorial"));
  RunFor(0.15);
  EXPECT_EQ(tutorial().NextTutorialCount(), before);
  RunFor(0.1);
  EXPECT_EQ(tutorial().NextTutorialCount(), before + 1);
}

// Right after the cafe lesson, before the season pass's: with an event board running, what the
// cafe asks for is the event board's lesson, and the season pass's comes once the cafe is closed
// (its lesson waits for no popup to be shown, and the cafe does not close during a lesson).
class EventBoardBeforeTheSeasonPassTest : public CafeLessonTest {
 protected:
  void BeforeTownLoad() override {
    CafeLessonTest::BeforeTownLoad();
    SetLine("Tutorial_23_Content_00", true);
    SetLine("Tutorial_30_Content_00", false);
    Managers::Data().Client_MergeItemLog.push_back(std::make_shared<Json_Client_MergeItemLog>());  // the lesson's items
  }
};

TEST_F(EventBoardBeforeTheSeasonPassTest, TheCafeAsksForTheEventBoardsLessonAndTheSeasonPassFollowsItsClose) {
  const int64_t now = ServerTime::Now().ToUnixSeconds();
  AnnounceXmas(now - 100, now + 100000);
  StartUpCheck();
  // Ends the cafe lesson's step, so it is the controller's last.
  tutorial().EndTutorial();
  tutorial().Controller->StartTutorial(23);
  tutorial().EndTutorial();
  tutorial().TutorialQueue.clear();  // its last sequence chained nothing
  RunFor(3);
  Open();
  EXPECT_EQ(CurrentStep(), "30");
  EXPECT_TRUE(Holds(TutorialKey::MergeEvent));
  Cafe()->OnChange(Popup_DessertCafe::kEventCode);
  ASSERT_TRUE(RunUntil([] { return !Managers::Tutorial().IsTutorial; }, 5));
  Close();
  ASSERT_TRUE(RunUntil([] { return CurrentStep() == "24"; }, 5)) << "the season pass's lesson after the cafe's close";
}

}  // namespace
