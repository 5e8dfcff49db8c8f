// The delivery script played by the town runner on the sample account "delivery": a tap on the
// courier opens the delivery popup, the selected order is delivered (its furniture used up), four
// skip adverts bring the gift, a new order is rerolled and the fish-coin slot is bought once for
// 500 diamonds; on "delivery_diamond" the diamond slot's finished order is paid by the server.
// The scripts' expect steps check the screens, this test the reports.
#include <gtest/gtest.h>

#include <string>

#include "app/ScriptRun.h"
#include "tests/support/TextCount.h"

namespace {

TEST(DeliveryPlayTest, DeliverSkipCollectRerollAndBuyASlot) {
  const app_test::ScriptRun run = app_test::PlayScript("delivery", "content/scripts/delivery.txt");
  const std::string& text = run.text;
  ASSERT_TRUE(run.exitedWithZero) << text;
  EXPECT_EQ(testing_support::CountOf(text, "POST cash/use?type=DeliverySlotPurchase&sub_id=1 -> 200"), 1u) << text;
  EXPECT_EQ(testing_support::CountOf(text, "(RewardAD DeliverySkip)"), 4u) << text;
  EXPECT_GE(testing_support::CountOf(text, "cause Use_Delivery)"), 1u) << "the order's furniture is used up";
  EXPECT_EQ(testing_support::CountOf(text, "cause Delivery)"), 1u) << "one gift";
  EXPECT_NE(text.find("diamonds 2000 -> 1500"), std::string::npos) << text;
}

TEST(DeliveryPlayTest, TheDiamondSlotsRewardIsGrantedByTheServerOnce) {
  const app_test::ScriptRun run = app_test::PlayScript("delivery_diamond", "content/scripts/delivery_diamond.txt");
  const std::string& text = run.text;
  ASSERT_TRUE(run.exitedWithZero) << text;
  EXPECT_EQ(testing_support::CountOf(text, "POST cash/earn?type=Reward_Delivery&sub_id=3 -> 200"), 1u) << text;
  EXPECT_NE(text.find("diamonds 100 -> 103"), std::string::npos) << text;
}

}  // namespace
