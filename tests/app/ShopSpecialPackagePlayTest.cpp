// The special package tab played by the town runner on the sample account "shop": the cat world
// house package is opened full-screen from its box and bought from the store once. The script's
// expect steps check the screens on the way; this test checks the run's report.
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
  EXPECT_NE(text.find("analytics purchase_revenue"), std::string::npos) << "the store's completion";
}

}  // namespace
