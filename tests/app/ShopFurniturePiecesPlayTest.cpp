// The furniture tab's single pieces played by the town runner on the draws account: the script's
// expect steps check the listed box, the quantity popup's count and price and the housing list a
// bought-and-placed lamp opens; this test reads the run's wallet line and audit: two lamps charged
// once for both, then the third once.
#include <gtest/gtest.h>

#include <string>

#include "app/ScriptRun.h"
#include "tests/support/TextCount.h"

namespace {

TEST(ShopFurniturePiecesPlayTest, LampsBoughtInTheQuantityPopupAreChargedOncePerPurchase) {
  const app_test::ScriptRun run = app_test::PlayScript("draws", "content/scripts/shop_furniture_pieces.txt");
  ASSERT_TRUE(run.exitedWithZero) << run.text;
  EXPECT_NE(run.text.find("fish coins 1000 -> 820"), std::string::npos) << run.text;
  EXPECT_EQ(testing_support::CountOf(run.text, "(furniture_earn Lamp_01, cause Purchase_Furniture)"), 2u) << run.text;
  EXPECT_EQ(testing_support::CountOf(run.text, "(item_use FishCoin, cause Purchase_Furniture)"), 2u) << run.text;
}

}  // namespace
