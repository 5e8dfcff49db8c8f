// The furniture tab's rotation countdown: read from the saved timer "ShopRotation" (end stamp plus
// seconds), due with its label, notice and shake once 14,400 s have passed, and restarted when
// the timer object starts with the rotation already overdue.
#include "shop/ShopTabFixture.h"

#include "core/TimeManager.h"
#include "data/DataFinder.h"
#include "data/handlers/GeneralDataHandler.h"
#include "engine/ui/Text.h"
#include "shop/furniture/ShopRotationController.h"
#include "state/records/Json_Client_SavedTime.h"

namespace {

class ShopRotationTest : public testing_support::ShopTabTest {
 protected:
  static void Save(int seconds) {
    auto saved = DataFinder::General().FindSavedTimeBy(ShopRotationController::kSaveTimeName, true);
    ASSERT_TRUE(saved);
    saved->EndTime.reset();
    saved->SavedTime = seconds;
  }
  ShopRotationController* OpenTab() {
    OpenShop("Furniture");
    return At<ShopRotationController>("RotationTimer");
  }
};

TEST_F(ShopRotationTest, TheCountdownGoesOnFromTheSavedTimeAndTurnsDueAtZero) {
  OpenTown();
  Save(14390);
  ShopRotationController* rotation = OpenTab();
  ASSERT_NE(rotation, nullptr);
  EXPECT_FALSE(rotation->RotateAble());
  EXPECT_FALSE(rotation->_rotationNotice->activeSelf());
  EXPECT_EQ(rotation->_rotationTimeTMP->text(), TimeManager::ConvertTimeText(int64_t{9}));
  RunFor(12);
  EXPECT_TRUE(rotation->RotateAble());
  EXPECT_TRUE(rotation->_rotationNotice->activeSelf());
  EXPECT_EQ(rotation->_rotationTimeTMP->text(), ShopRotationController::kDueText);
}

TEST_F(ShopRotationTest, ARotationOverdueWhileClosedStartsAgainWhenTheTimerStarts) {
  OpenTown();
  Save(20000);
  ShopRotationController* rotation = OpenTab();
  ASSERT_NE(rotation, nullptr);
  EXPECT_FALSE(rotation->RotateAble());
  EXPECT_LT(rotation->SavedTime(), 5.0f);
  auto saved = DataFinder::General().FindSavedTimeBy(ShopRotationController::kSaveTimeName, false);
  ASSERT_TRUE(saved);
  EXPECT_LT(saved->SavedTime, 5) << "the restart is stored";
}

}  // namespace
