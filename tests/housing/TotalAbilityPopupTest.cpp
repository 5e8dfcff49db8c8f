// The total-ability popup: one line per kind 01 to 12 in force, its empty-list notice, and its
// closing.
#include <gtest/gtest.h>

#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "core/popups/PopupHide.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UITree.h"
#include "engine/ui/Text.h"
#include "housing/FurnitureAbilityManager.h"
#include "housing/popups/Box_TotalAbility.h"
#include "housing/popups/Popup_TotalAbility.h"
#include "server/OxtelService.h"
#include "support/GameFixture.h"

namespace {

// Opens the total-ability popup through the UI manager and checks its lines, its empty notice and
// two ways of closing it. A test first writes ability values into the furniture ability manager,
// then calls Open, which waits until the popup is fully shown and returns its component. The texts
// come from a small dictionary set up for each test.
class TotalAbilityPopupTest : public testing_support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // "Replace" marks where the value goes: 12.5 turns the first text into "Food price +12.5%".
    // Kind 13 has a text too, so its absence from the list cannot come from a missing one.
    OxtelService::codeDict = {{"Set_Effect_01", "Food price +Replace%"},
                              {"Set_Effect_08", "Delivery +Replace"},
                              {"Set_Effect_13", "Bonus furniture +Replace%"}};
  }
  Popup_TotalAbility* Open() {
    Managers::UI().ShowPopup("TotalAbility");
    // A fatal assertion needs a function returning void, so this one only records the failure, and
    // the callers check the pointer.
    EXPECT_TRUE(RunUntil([&] { return State() == PopupFacility::State::Shown; }, 2));
    return Managers::UI().Popups().Instance("Popup_TotalAbility")->GetComponent<Popup_TotalAbility>();
  }
  PopupFacility::State State() {
    return Managers::UI().Popups().StateOf(Managers::UI().Popups().Instance("Popup_TotalAbility"));
  }
  FurnitureAbilityManager& fa() { return Managers::FurnitureAbility(); }
};

TEST_F(TotalAbilityPopupTest, ListsTheKindsInForce) {
  fa()._FA_FoodPriceUp = 12.5;
  fa()._FA_DeliveryRewardUp = 3;
  fa()._FA_BonusFurnitureRate = 5;  // kind 13 is never listed
  Popup_TotalAbility* popup = Open();
  ASSERT_NE(popup, nullptr);
  // There is a box for each of the 12 kinds whether in force or not; those not in force are
  // hidden, not left out.
  ASSERT_EQ(popup->BoxList().size(), 12u);
  std::vector<std::string> shown;
  for (const Box_TotalAbility* box : popup->BoxList()) {
    EXPECT_EQ(box->gameObject()->activeSelf(), box->IsActivated()) << box->Kind();
    if (box->IsActivated()) shown.push_back(box->_txtAbility->text());
  }
  // Compares order as well as text. The fraction of 12.5 is kept, while 3 is written without
  // decimals.
  EXPECT_EQ(shown, (std::vector<std::string>{"● Food price +12.5%", "● Delivery +3"}));
  EXPECT_EQ(popup->BoxList().front()->Kind(), "Set_Effect_01");
  EXPECT_EQ(popup->BoxList().back()->Kind(), "Set_Effect_12");
  EXPECT_FALSE(popup->_emptyNotice->activeSelf());
}

TEST_F(TotalAbilityPopupTest, WithNothingInForceOnlyTheNoticeShowsAndItCloses) {
  // Kind 13 alone has a value, so the notice must depend on the listed kinds and not on every
  // ability.
  fa()._FA_BonusFurnitureRate = 5;
  Popup_TotalAbility* popup = Open();
  ASSERT_NE(popup, nullptr);
  for (const Box_TotalAbility* box : popup->BoxList()) EXPECT_FALSE(box->gameObject()->activeSelf()) << box->Kind();
  EXPECT_TRUE(popup->_emptyNotice->activeSelf());

  // The back key closes it.
  popup->gameObject()->GetComponent<PopupHide>()->Hide();
  // Closing is given a few frames to finish before visibility is checked.
  RunFrames(8);
  EXPECT_FALSE(Managers::UI().IsPopupVisible("TotalAbility"));
  // And so does the close button.
  Open();
  // Pressed by its path in the UI tree. On failure, Describe() is printed to tell what came of the
  // press.
  const auto press = engine::ui::Press("Popup_TotalAbility/Container/Btn_Close");
  EXPECT_TRUE(press) << press.Describe();
  RunFrames(8);
  EXPECT_FALSE(Managers::UI().IsPopupVisible("TotalAbility"));
}

}  // namespace
