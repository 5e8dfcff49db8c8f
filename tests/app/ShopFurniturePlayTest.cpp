// The shop's furniture tab played by the town runner on the sample account: the script's expect
// steps check that each sub-tab pressed shows its list and that the landmarks' effects run in their
// marquees; this test reads the dumps for the sub-tab buttons' look: the chosen one alone "on". The
// set row's script scrolls the row to a set past the third.
#include <gtest/gtest.h>

#include <string>

#include "app/ScriptRun.h"

namespace {

// The sprite a dumped sub-tab button shows, in the dump that starts at `from`.
std::string SubTabSprite(const std::string& text, std::size_t from, const std::string& tab) {
  const std::string line = tab + " [Image, Button, ShopCategory] sprite=";
  const std::size_t at = text.find(line, from);
  if (at == std::string::npos) return "<no " + tab + ">";
  const std::size_t start = at + line.size();
  return text.substr(start, text.find('\n', start) - start);
}

TEST(ShopFurniturePlayTest, EachSubTabPressedShowsItsListAndAloneTakesTheOnLook) {
  const app_test::ScriptRun run = app_test::PlayScript("sample", "content/scripts/shop_furniture.txt");
  // Exit 0: every expect step of the script held.
  ASSERT_TRUE(run.exitedWithZero) << run.text;
  const std::string& text = run.text;
  const std::size_t landmarks = text.find("script line 20: dump");
  const std::size_t furniture = text.find("script line 25: dump");
  ASSERT_NE(landmarks, std::string::npos) << text;
  ASSERT_NE(furniture, std::string::npos) << text;
  struct Case {
    std::size_t dump;
    const char* tab;
    const char* sprite;
  };
  const Case cases[] = {{landmarks, "Btn_Landmark", "Category_On"}, {landmarks, "Btn_Furniture", "Category_Off"},
                        {landmarks, "Btn_House", "Category_Off"},   {furniture, "Btn_Furniture", "Category_On"},
                        {furniture, "Btn_Landmark", "Category_Off"}, {furniture, "Btn_Resident", "Category_Off"}};
  for (const Case& c : cases)
    EXPECT_EQ(SubTabSprite(text, c.dump, c.tab), c.sprite) << c.tab << " at " << (c.dump == landmarks ? "landmarks" : "furniture");
}

// The set row scrolls: Sunflower Garden, the fourth set, is opened by touch after a drag, its
// effect line shows the tier it reached, and the package set and the summed effects open too.
TEST(ShopFurniturePlayTest, ADragAcrossTheSetRowBringsInTheFourthSetWhosePopupShowsItsReachedTier) {
  const app_test::ScriptRun run = app_test::PlayScript("sets", "content/scripts/shop_sets.txt");
  ASSERT_TRUE(run.exitedWithZero) << run.text;
  for (const char* line : {"popup     Popup_Shop_FurnitureSetLearnMore", "popup     Popup_Shop_FurnitureAbility",
                           "popup     Popup_GachaLevelInfo", "popup     Popup_Shop_FurniturePackageSetLearnMore",
                           "popup     Popup_TotalAbility"})
    EXPECT_NE(run.text.find(line), std::string::npos) << line << "\n" << run.text;
}

}  // namespace
