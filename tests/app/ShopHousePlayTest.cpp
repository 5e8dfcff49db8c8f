// Two purchases in one visit, played by the town runner on the sample account "shop" (gacha level
// 3, 2000 diamonds): a house and a landmark are each charged by the server, revealed and owned, and
// a third offer dearer than the diamonds left opens the shortage popup and charges nothing. The
// script's own expect steps check each face on the way; this test checks the run's report.
#include <gtest/gtest.h>

#include <string>

#include "app/ScriptRun.h"
#include "tests/support/TextCount.h"

namespace {

TEST(ShopHousePlayTest, TwoPurchasesOfOneVisitAreChargedAndGrantedAndTheThirdFindsTooFewDiamonds) {
  const app_test::ScriptRun run = app_test::PlayScript("shop", "content/scripts/shop_house.txt");
  // Exit 0: every expect step of the script held.
  ASSERT_TRUE(run.exitedWithZero) << run.text;
  const std::string& text = run.text;
  for (const char* line : {"POST cash/use?type=Shop_Furniture_House&sub_id=1002 -> 200",
                           "POST cash/use?type=Shop_Furniture_Landmark&sub_id=1006 -> 200",
                           "(furniture_earn House_Orchard, cause Purchase_Furniture)",
                           "(furniture_earn Landmark_ClockTower, cause Purchase_Furniture)",
                           "popup     Popup_Shop_NotEnough_Moneys", "diamonds 2000 -> 350"})
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
  EXPECT_EQ(testing_support::CountOf(text, "POST cash/use"), 2u) << "the short third purchase asks the server nothing";
  EXPECT_EQ(testing_support::CountOf(text, "popup     Popup_Gacha\n"), 2u);
  // At the last look the landmark list shows the Clock Tower owned and the Windmill still for sale.
  const auto lastDump = text.rfind(": dump");
  ASSERT_NE(lastDump, std::string::npos);
  const auto face = [&](const std::string& box) {
    const auto at = text.find(box + " [Box_Shop_FurnitureLandmark]", lastDump);
    if (at == std::string::npos) return std::string();
    const auto next = text.find("[Box_Shop_FurnitureLandmark]", at + box.size() + 30);
    return text.substr(at, next - at);
  };
  const std::string clock = face("Landmark_ClockTower");
  ASSERT_FALSE(clock.empty()) << text.substr(lastDump);
  EXPECT_NE(clock.find("Btn_Owned"), std::string::npos) << clock;
  EXPECT_EQ(clock.find("Btn_Purchase"), std::string::npos) << clock;
  const std::string windmill = face("Landmark_Windmill");
  EXPECT_NE(windmill.find("Btn_Purchase"), std::string::npos) << windmill;
}

}  // namespace
