// The customisation popup's locked outfit slot played by the town runner on the sample account
// "shop": the slot is bought once with diamonds through its confirmation and opens; the script's
// expect steps check the screens.
#include <gtest/gtest.h>

#include <string>

#include "app/ScriptRun.h"
#include "tests/support/TextCount.h"

namespace {

TEST(CustomizePlayTest, ALockedOutfitSlotIsBoughtOnceWithDiamondsAndOpens) {
  const app_test::ScriptRun run = app_test::PlayScript("shop", "content/scripts/customize_slot.txt");
  ASSERT_TRUE(run.exitedWithZero) << run.text;
  EXPECT_EQ(testing_support::CountOf(run.text, "POST cash/use?type=Buy_CustomzieSlot&sub_id=6 -> 200"), 1u) << run.text;
  EXPECT_EQ(testing_support::CountOf(run.text, "popup     Popup_CustomizeSlotPurchase"), 1u) << run.text;
}

}  // namespace
