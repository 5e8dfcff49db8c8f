// The delivery lesson's steps in the shipped town: started by number, step 13 locks the first
// delivery slot, empties its order and zeroes its timer (also without a reset) and switches the
// courier off until it appears; the steps are due from level 8 only; the start-up check starts
// the lesson for a level-8 player whose lesson lines are not clear; a replay hands out the
// lesson's piece once and, once its order is on its way, goes on with the closing words.
#include <algorithm>
#include <string>

#include "core/Managers.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/GeneralDataHandler.h"
#include "missions/TutorialBase.h"
#include "missions/TutorialController.h"
#include "missions/TutorialManager.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "data/handlers/FurnitureDataHandler.h"
#include "shop/delivery/Popup_Delivery.h"
#include "state/records/Json_Client_Delivery.h"
#include "state/records/Json_Client_Furniture.h"
#include "state/records/Json_Client_Player.h"
#include "state/records/Json_Client_SavedTime.h"
#include "state/records/Json_Client_Tutorial.h"
#include "support/SignedInServerFixture.h"
#include "world/CharacterManager.h"
#include "world/npc/NPC_Delivery.h"

namespace {

class DeliveryLessonTest : public testing_support::SignedInServerTest {
 protected:
  void OpenTownAt(int level) {
    LoadTownWithBalance();
    Managers::Data().PlayerData()->Level = level;
  }
  static TutorialBase* Step(const std::string& num) {
    TutorialController* controller = Managers::Tutorial().Controller.Get();
    if (!controller) return nullptr;
    for (const auto& handle : controller->Steps())
      if (TutorialBase* step = handle.Get(); step && step->TutorialNum() == num) return step;
    return nullptr;
  }
  static bool Traced(const std::string& line) {
    const auto& trace = Managers::Tutorial().Trace();
    return std::find(trace.begin(), trace.end(), line) != trace.end();
  }
  static Json_Client_Delivery& FirstRow() { return *Managers::Data().Client_DeliveryList.front(); }
};

TEST_F(DeliveryLessonTest, StartedByNumberStepThirteenLocksTheFirstSlotAndZeroesItsTimer) {
  for (const bool reset : {true, false}) {
    OpenTownAt(8);
    Json_Client_Delivery& row = FirstRow();
    ASSERT_EQ(row.Index, 100) << "the lesson's slot comes first";
    row.Lock = false;
    row.IsDelivering = true;
    row.Furniture = "Sofa_01/";
    row.Qty = "2/";
    DataFinder::General().FindSavedTimeBy("DeliveryController_100", true)->SavedTime = 900;
    Managers::Tutorial().ClearTrace();
    if (reset) Managers::Tutorial().StartTutorial(13);
    else Managers::Tutorial().StartTutorial(Step("13"), false);
    EXPECT_TRUE(Traced(reset ? "StartTutorial 13 reset" : "StartTutorial 13")) << reset;
    EXPECT_TRUE(Managers::Tutorial().IsTutorial);
    EXPECT_TRUE(row.Lock) << reset;
    EXPECT_FALSE(row.IsDelivering) << reset;
    EXPECT_TRUE(row.Furniture.empty()) << reset;
    EXPECT_EQ(DataFinder::General().FindSavedTimeBy("DeliveryController_100", false)->SavedTime, 0) << reset;
    NPC_Delivery* courier = Managers::Character().DeliveryNPC.Get();
    ASSERT_NE(courier, nullptr);
    EXPECT_FALSE(courier->gameObject()->activeSelf()) << "the courier waits to appear";
    Managers::Tutorial().EndTutorial();
    RunFrames(2);
  }
}

TEST_F(DeliveryLessonTest, TheStepsAreDueFromLevelEightOnly) {
  OpenTownAt(7);
  for (const char* num : {"13", "14", "15", "16"}) {
    TutorialBase* step = Step(num);
    ASSERT_NE(step, nullptr) << num;
    EXPECT_FALSE(step->Condition()) << num;
    Managers::Data().PlayerData()->Level = 8;
    EXPECT_TRUE(step->Condition()) << num;
    Managers::Data().PlayerData()->Level = 7;
  }
}

TEST_F(DeliveryLessonTest, TheStartUpCheckStartsTheLessonForALevelEightPlayerWithOpenLines) {
  OpenTownAt(8);
  for (const auto& record : Managers::Data().Client_TutorialList)
    if (record) record->Clear = !(record->Index >= 300 && record->Index < 400);
  Managers::Tutorial().ClearTrace();
  Managers::Tutorial().Controller->CheckTutorialClear();
  EXPECT_TRUE(Traced("StartTutorial 13 reset"));
  EXPECT_TRUE(FirstRow().Lock);
  RunFor(3);
  EXPECT_TRUE(Managers::Tutorial().IsTutorial);
}

TEST_F(DeliveryLessonTest, BelowLevelEightTheStartUpCheckLeavesTheLessonAlone) {
  OpenTownAt(7);
  for (const auto& record : Managers::Data().Client_TutorialList)
    if (record) record->Clear = !(record->Index >= 300 && record->Index < 400);
  FirstRow().Lock = false;
  Managers::Tutorial().ClearTrace();
  Managers::Tutorial().Controller->CheckTutorialClear();
  EXPECT_FALSE(Traced("StartTutorial 13 reset"));
  EXPECT_FALSE(FirstRow().Lock);
}

// A restart inside the lesson replays it from step 13: the piece the lesson's order takes is
// handed out once however often step 15 runs, and once that order is on its way the replay goes
// on with the closing words instead of emptying the slot (the order and its reward stand).
TEST_F(DeliveryLessonTest, AReplayHandsOutTheLessonsPieceOnceAndAfterTheDeliveryClosesTheLesson) {
  OpenTownAt(8);
  Managers::UI().ShowPopup("Delivery");
  ASSERT_TRUE(RunUntil([] { return Managers::UI().IsPopupVisible("Delivery"); }, 3));
  auto* popup = Managers::UI().Popups().Instance("Popup_Delivery")->GetComponent<Popup_Delivery>();
  ASSERT_NE(popup, nullptr);
  popup->Tutorial_01();
  popup->Tutorial_01();  // step 15 again, after a restart
  auto piece = DataFinder::Furniture().FindClientFurnitureBy("Camping_002", false);
  ASSERT_NE(piece, nullptr);
  EXPECT_EQ(piece->TotalQty, 1);
  EXPECT_EQ(piece->HeldQty, 1);
  Managers::UI().ForcedHideAllPopup();
  RunFrames(PopupFacility::kHideFrames + 2);

  // Delivered: the piece went with the order; then the restart.
  Json_Client_Delivery& row = FirstRow();
  row.Lock = false;
  row.IsDelivering = true;
  row.Furniture = "Camping_002/";
  row.Qty = "1/";
  piece->HeldQty = 0;
  for (const auto& record : Managers::Data().Client_TutorialList)
    if (record) record->Clear = !(record->Index >= 300 && record->Index < 400);
  // A restart's check runs before the return chain opens its popups (the town's notice board).
  Managers::UI().ForcedHideAllPopup();
  RunFrames(PopupFacility::kHideFrames + 2);
  Managers::Tutorial().ClearTrace();
  Managers::Tutorial().Controller->CheckTutorialClear();
  EXPECT_TRUE(Traced("StartTutorial 13 reset"));
  EXPECT_TRUE(Traced("StartTutorial 16 reset")) << "the closing words in step 13's place";
  EXPECT_EQ(Managers::Tutorial().Controller->CurrentTutorial(), Step("16"));
  EXPECT_EQ(Managers::Tutorial().TutorialQueue.size(), 1u) << "the closing step is entered once";
  EXPECT_TRUE(row.IsDelivering) << "the order stays on its way";
  EXPECT_FALSE(row.Lock);
  for (const char* line : {"Tutorial_13_Content_00", "Tutorial_14_Content_01", "Tutorial_15_Content_00"})
    EXPECT_TRUE(DataFinder::General().FindClientTutorialCodeNameBy(line)->Clear) << line;
  EXPECT_EQ(piece->TotalQty, 1);
}

// A quit after the closing words' last line and before the lesson's end: the next start replays the
// lesson's range, which goes on with the closing words once and ends the lesson; after that end the
// start-up check leaves the lesson alone.
TEST_F(DeliveryLessonTest, AQuitBeforeTheClosingStepsEndReplaysTheClosingWordsOnceAndEndsTheLesson) {
  OpenTownAt(8);
  Json_Client_Delivery& row = FirstRow();
  row.Lock = false;
  row.IsDelivering = true;
  row.Furniture = "Camping_002/";
  row.Qty = "1/";
  ASSERT_TRUE(Managers::Tutorial().TakeLessonGrant(TutorialManager::kDeliveryPiece));
  for (const auto& record : Managers::Data().Client_TutorialList)
    if (record) record->Clear = true;
  Managers::Tutorial().ClearTrace();
  Managers::Tutorial().Controller->CheckTutorialClear();
  EXPECT_TRUE(Traced("left undone: line 376 opened again"));
  EXPECT_TRUE(Traced("StartTutorial 16 reset"));
  EXPECT_EQ(Managers::Tutorial().Controller->CurrentTutorial(), Step("16"));
  EXPECT_EQ(Managers::Tutorial().TutorialQueue.size(), 1u) << "the closing step is entered once";
  EXPECT_TRUE(row.IsDelivering) << "the order stays on its way";

  // The closing words end; the lesson ends.
  for (const auto& record : Managers::Data().Client_TutorialList)
    if (record) record->Clear = true;
  Managers::Tutorial().NextTutorial(false);
  EXPECT_TRUE(Traced("EndTutorial"));
  EXPECT_FALSE(Managers::Tutorial().IsTutorial);
  EXPECT_TRUE(Managers::Tutorial().TutorialQueue.empty());

  Managers::Tutorial().ClearTrace();
  Managers::Tutorial().Controller->CheckTutorialClear();
  EXPECT_FALSE(Traced("left undone: line 376 opened again")) << "an ended lesson stays ended";
  EXPECT_FALSE(Traced("StartTutorial 13 reset"));
  EXPECT_FALSE(Managers::Tutorial().IsTutorial);
}

// With every line clear, a lesson whose piece was never handed out (a player past the lesson) or
// whose order is no longer on its way is not replayed.
TEST_F(DeliveryLessonTest, ALessonWithItsLinesClearAndNoLessonOrderOnItsWayIsNotReplayed) {
  struct Case {
    const char* what;
    bool pieceHandedOut;
    bool delivering;
  };
  for (const Case& c : {Case{"no piece handed out", false, true}, Case{"the order arrived", true, false}}) {
    OpenTownAt(8);
    Json_Client_Delivery& row = FirstRow();
    row.Lock = false;
    row.IsDelivering = c.delivering;
    row.Furniture = "Camping_002/";
    row.Qty = "1/";
    if (c.pieceHandedOut) {
      ASSERT_TRUE(Managers::Tutorial().TakeLessonGrant(TutorialManager::kDeliveryPiece));
    }
    for (const auto& record : Managers::Data().Client_TutorialList)
      if (record) record->Clear = true;
    Managers::Tutorial().ClearTrace();
    Managers::Tutorial().Controller->CheckTutorialClear();
    EXPECT_FALSE(Traced("left undone: line 376 opened again")) << c.what;
    EXPECT_FALSE(Traced("StartTutorial 13 reset")) << c.what;
    EXPECT_FALSE(row.Lock) << c.what;
  }
}

}  // namespace
