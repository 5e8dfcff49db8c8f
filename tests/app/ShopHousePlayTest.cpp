// The house purchase played by the town runner on the sample account "shop" (gacha level 3, 2000
// diamonds): the furniture tab's house box opens the purchase popup, the server charges the
// house's price, the reveal grants it and the box turns owned.
#include <gtest/gtest.h>

#include <string>

#include "app/ScriptRun.h"

namespace {

TEST(ShopHousePlayTest, AHouseBoughtInTheShopIsChargedRevealedAndOwned) {
  const app_test::ScriptRun run = app_test::PlayScript("shop", "content/scripts/shop_house.txt");
  ASSERT_TRUE(run.exitedWithZero) << run.text;
  const std::string& text = run.text;
  for (const char* line : {"POST cash/use?type=Shop_Furniture_House&sub_id=1002 -> 200", "popup     Popup_Gacha",
                           "diamonds 2000 -> 1550"})
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
  const auto lastDump = text.rfind(": dump");
  ASSERT_NE(lastDump, std::string::npos);
  const auto box = text.find("House_Orchard [Box_Shop_FurnitureHouse]", lastDump);
  ASSERT_NE(box, std::string::npos) << text.substr(lastDump);
  const auto next = text.find("[Box_Shop_FurnitureHouse]", box + 40);
  const std::string face = text.substr(box, next - box);
  EXPECT_NE(face.find("Btn_Owned"), std::string::npos) << face;
  EXPECT_EQ(face.find("Btn_Purchase"), std::string::npos) << face;
}

}  // namespace
