// The delivery lesson's steps in the shipped town: started by number, step 13 locks the first
// delivery slot, empties its order and zeroes its timer (also without a reset) and switches the
// courier off until it appears; the steps are due from level 8 only; the start-up check starts
// the lesson for a level-8 player whose lesson lines are not clear.
#include <algorithm>
#include <string>

#include "core/Managers.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/GeneralDataHandler.h"
#include "missions/TutorialBase.h"
#include "missions/TutorialController.h"
#include "missions/TutorialManager.h"
#include "state/records/Json_Client_Delivery.h"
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

}  // namespace
