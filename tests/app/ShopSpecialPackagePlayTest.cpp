// The special package tab played by the town runner on the sample account "shop": the cat world
// house package is opened full-screen from its box and bought from the store once, the cafe package
// grants its set and its 50 diamonds, and a costume pack its costume and 50 diamonds, each through
// the server's check of its purchase. The script's expect steps check the screens on the way; this
// test checks the run's report.
#include <gtest/gtest.h>

#include <string>

#include "app/ScriptRun.h"

namespace {

TEST(ShopSpecialPackagePlayTest, TheHousePackageOpensFullScreenAndIsBoughtOnce) {
  const app_test::ScriptRun run = app_test::PlayScript("shop", "content/scripts/shop_specialpackage.txt");
  ASSERT_TRUE(run.exitedWithZero) << run.text;
  const std::string& text = run.text;
  EXPECT_NE(text.find("popup     Popup_Shop_SpecialPackage"), std::string::npos) << text;
  EXPECT_NE(text.find("popup     Popup_Shop_FurnitureAbility"), std::string::npos) << text;
  std::size_t checks = 0;
  for (std::size_t at = text.find("POST shop/purchase -> 200"); at != std::string::npos;
       at = text.find("POST shop/purchase -> 200", at + 1))
    ++checks;
  EXPECT_EQ(checks, 3u) << "each purchase checked once";
  for (const char* line : {"(furniture_earn House_Catworld, cause IAP_Package_Furniture_Catworld)",
                           "(furniture_earn Sofa_05, cause IAP_Package_Furniture_Cafe)", "diamonds 2000 -> 2100"})
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
  EXPECT_EQ(text.find("Purchase_Package"), std::string::npos) << "the diamonds came with the purchases";
}

}  // namespace
