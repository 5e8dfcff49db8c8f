// The tutorial steps of the housing popup: the furniture step's guides after the opening
// animation, the close-button guide after any placement change and the advance on closing; the
// land and resident steps' choice by key.
#include <gtest/gtest.h>

#include "core/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "core/popups/PopupFacility.h"
#include "core/popups/StandInPopup.h"
#include "housing/HousingFixture.h"
#include "housing/popups/FurnitureBoxView.h"
#include "housing/popups/HousingTutorialHandler.h"
#include "housing/popups/Popup_Housing.h"
#include "missions/TutorialKey.h"
#include "missions/TutorialManager.h"
#include "missions/guides/UI_TutorialGuideText.h"
#include "support/ShippedTexts.h"

namespace {

using housing_test::HousingTest;

class HousingTutorialStepsTest : public HousingTest {
 protected:
  void SetUp() override {
    HousingTest::SetUp();
    housing().IsHousing = false;
    Own("Sofa_05", 2);
    StandInPopup::Register("ResidentHousing");
    ASSERT_TRUE(testing_support::LoadEnglishTexts());
  }
  TutorialManager& tutorial() { return Managers::Tutorial(); }
  // The guide text the lesson shows, or "" while its box is hidden.
  static std::string ShownGuideText() {
    engine::GameObject* box = engine::GameObject::FindGlobal(TutorialManager::kGuideTextName);
    if (!box || !box->activeInHierarchy()) return {};
    auto* guide = box->GetComponent<UI_TutorialGuideText>();
    return guide && guide->_text ? guide->_text->text() : std::string();
  }
  Popup_Housing* Open() {
    Managers::UI().ShowPopup("MainHousing");
    // Until the opening animation has ended.
    RunUntil([] { return Managers::UI().Popups().StateOf(Managers::UI().Popups().Instance("Popup_MainHousing")) ==
                         PopupFacility::State::Shown; },
             2);
    return dynamic_cast<Popup_Housing*>(housing().HousingPopup);
  }
};

TEST_F(HousingTutorialStepsTest, TheFurnitureStepPointsAtTheFirstCellThenAtTheCloseButton) {
  tutorial().IsTutorial = true;
  Popup_Housing* popup = Open();
  ASSERT_NE(popup, nullptr);
  HousingTutorialHandler* handler = popup->_tutorialHandler;
  EXPECT_TRUE(popup->IsTutorial);
  EXPECT_TRUE(popup->IsCategoryBtnBlock);
  EXPECT_FALSE(popup->ButtonsShown());
  EXPECT_EQ(popup->CurrentCategoryType, HousingType::All);
  RunFor(0.5);
  EXPECT_FALSE(tutorial().ContainsKey(TutorialKey::PlaceFurniture));
  RunFor(0.1);
  EXPECT_TRUE(tutorial().ContainsKey(TutorialKey::PlaceFurniture));
  EXPECT_EQ(ShownGuideText(), "Drag a furniture up onto the ground to place it.");
  ASSERT_NE(popup->_furnitureBoxView->CellOfRow(0), nullptr);
  EXPECT_EQ(handler->LastGuideTarget(), popup->_furnitureBoxView->CellOfRow(0)->gameObject());
  // Blocked tabs refuse changes.
  popup->SelectCategory("Basic", false);
  EXPECT_EQ(popup->CurrentCategoryType, HousingType::All);

  // Any placement change moves the guide to the close button and drops the key.
  housing().PlaceFurniture(world_test::PlacementRow("Sofa_05", 2, {0, 0}, 9999), {0, 0});
  EXPECT_FALSE(tutorial().ContainsKey(TutorialKey::PlaceFurniture));
  EXPECT_EQ(ShownGuideText(), "Well done! Tap here to finish decorating.");
  EXPECT_EQ(handler->LastGuideTarget(), popup->_hideBtn);
  EXPECT_TRUE(popup->_hideBtn->activeSelf());
  // Cells now refuse presses.
  Box_Furniture* cell = popup->_furnitureBoxView->CellOfRow(0);
  engine::ui::PointerEventData d;
  cell->OnPointerDown(d);
  EXPECT_FALSE(cell->CurListener()->Pressed());

  const int before = tutorial().NextTutorialCount();
  popup->OnClose();
  EXPECT_EQ(tutorial().NextTutorialCount(), before + 1);
  tutorial().IsTutorial = false;
}

TEST_F(HousingTutorialStepsTest, KeysChooseTheLandOrResidentStepAndNothingRunsOutsideTheTutorial) {
  Popup_Housing* popup = Open();
  RunFor(1);
  EXPECT_FALSE(popup->IsTutorial);
  EXPECT_TRUE(popup->ButtonsShown());
  EXPECT_EQ(popup->_tutorialHandler->LastGuideRow(), 0);
  popup->OnClose();
  RunFrames(8);

  struct Case {
    TutorialKey key;
    int guide;
  };
  for (const Case c : {Case{TutorialKey::GroundExpand, 201}, Case{TutorialKey::PurchaseResident, 205}}) {
    tutorial().IsTutorial = true;
    tutorial().AddKey(c.key);
    popup = Open();
    EXPECT_TRUE(popup->IsCategoryBtnBlock);
    RunFor(1.5);
    EXPECT_FALSE(popup->IsTutorial);
    EXPECT_EQ(popup->_tutorialHandler->LastGuideRow(), c.guide);
    if (c.key == TutorialKey::PurchaseResident) {
      EXPECT_TRUE(tutorial().ContainsKey(TutorialKey::PurchaseResidentAreaBox));
      // The blocked tabs still take the resident tab.
      popup->SelectCategory("ResidentHousing", false);
      EXPECT_EQ(popup->CurrentCategoryType, HousingType::ResidentHousing);
      // The hand waits for the list's first cell; this stand-in list has none, so after two
      // seconds the text shows without a hand.
      RunFor(0.2);
      EXPECT_EQ(popup->_tutorialHandler->LastGuideRow(), 205);
      RunFor(2.0);
      EXPECT_EQ(popup->_tutorialHandler->LastGuideRow(), 206);
      EXPECT_EQ(popup->_tutorialHandler->LastGuideTarget(), nullptr);
    }
    tutorial().NextTutorial(false);
    popup->OnClose();
    RunFrames(8);
    tutorial().IsTutorial = false;
  }
}

}  // namespace
