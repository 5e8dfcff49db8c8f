// The travelling salesman played by the town runner on the sample account "salesman": his wait
// ends, the next bus brings him, a tap and the greeting's choice open his sale popup and a costume
// is bought once; a restart on the same folder finds him at his stall with the slot still sold.
// The item seller on "salesman_items" sells coins for 100 diamonds in place of an item held at its
// cap, and another item at its own price; the rug seller on "salesman_rugs" sells a rug through
// the furniture purchase. The scripts' expect steps check the screens; these tests
// check the reports.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/ScriptRun.h"
#include "tests/support/TextCount.h"

namespace {

TEST(SalesmanPlayTest, TheBusBringsHimTheCostumeIsChargedOnceAndStaysSoldAfterARestart) {
  namespace fs = std::filesystem;
  const fs::path dataDir = fs::temp_directory_path() / ("town-salesman-" + std::to_string(::getpid()));
  fs::remove_all(dataDir);

  const app_test::ScriptRun first = app_test::PlayIn(dataDir, "--account salesman --script content/scripts/salesman.txt");
  ASSERT_TRUE(first.exitedWithZero) << first.text;
  EXPECT_EQ(testing_support::CountOf(first.text, "POST cash/use?type=Salesman_Buy_Customize&sub_id="), 1u) << first.text;
  EXPECT_EQ(testing_support::CountOf(first.text, "cause Purchase_Salesman)"), 1u) << "the reveal grants the costume once";

  const app_test::ScriptRun second =
      app_test::PlayIn(dataDir, "--account salesman --script content/scripts/salesman_again.txt");
  fs::remove_all(dataDir);
  ASSERT_TRUE(second.exitedWithZero) << second.text;
  EXPECT_EQ(second.text.find("cash/use"), std::string::npos) << second.text;
}

TEST(SalesmanPlayTest, AnItemHeldAtItsCapIsSoldAsCoinsForAHundredAndAnotherAtItsPrice) {
  const app_test::ScriptRun run = app_test::PlayScript("salesman_items", "content/scripts/salesman_items.txt");
  ASSERT_TRUE(run.exitedWithZero) << run.text;
  EXPECT_EQ(testing_support::CountOf(run.text, "POST cash/use?type=Salesman_Item_Sale&sub_id=200 -> 200"), 1u) << run.text;
  EXPECT_EQ(testing_support::CountOf(run.text, "POST cash/use?type=Salesman_Item_Sale&sub_id=202 -> 200"), 1u) << run.text;
  EXPECT_EQ(testing_support::CountOf(run.text, "(item_earn Coin, cause Purchase_Salesman)"), 1u) << "revealed as coins";
  EXPECT_EQ(testing_support::CountOf(run.text, "item_earn Gift_Yarn"), 0u) << "the capped item is not granted";
}

TEST(SalesmanPlayTest, TheRugSellersRugIsBoughtOnceThroughTheFurniturePurchase) {
  const app_test::ScriptRun run = app_test::PlayScript("salesman_rugs", "content/scripts/salesman_rugs.txt");
  ASSERT_TRUE(run.exitedWithZero) << run.text;
  EXPECT_EQ(testing_support::CountOf(run.text, "POST cash/use?type=Salesman_Buy_Furniture&sub_id=1023 -> 200"), 1u) << run.text;
  EXPECT_EQ(testing_support::CountOf(run.text, "(furniture_earn Rug_01, cause Purchase_Salesman)"), 1u) << run.text;
}

}  // namespace
