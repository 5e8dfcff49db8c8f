// The trouble-maker script played by the town runner on the sample account: the bus brings one
// after the three-minute wait, and taps defeat it; its hit-point bar and the floating texts of its
// pay show on the town's canvases, where the dump and the screen check read them.
#include <gtest/gtest.h>

#include <string>

#include "app/ScriptRun.h"

namespace {

TEST(TroubleMakerPlayTest, TapsDefeatTheTroubleMakerWhoseBarAndPayShowOnTheTownsCanvases) {
  const app_test::ScriptRun run = app_test::PlayScript("sample", "content/scripts/troublemaker.txt");
  const std::string& text = run.text;
  ASSERT_TRUE(run.exitedWithZero) << text;
  for (const char* line : {"item_earn RecipePiece_02, cause Enemy_Dead", "item_earn FishCoin, cause Enemy_Dead"})
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
  // The dumps list what a screen shows: the bar on its canvas before the defeat, the pay's floating
  // text on its own after.
  const struct {
    const char* dump;
    const char* canvas;
    const char* widget;
  } shown[] = {{"script line 11: dump", "UI_EnemyHPBar [Canvas]", "EnemyHPBar(Clone) [EnemyHPBar]"},
               {"script line 23: dump", "UI_MoneyText [Canvas]", "Image_Item [Image] sprite=Icon_RecipePiece_02"}};
  for (const auto& s : shown) {
    const std::size_t dump = text.find(s.dump);
    ASSERT_NE(dump, std::string::npos) << s.dump << "\n" << text;
    const std::size_t canvas = text.find(s.canvas, dump);
    ASSERT_NE(canvas, std::string::npos) << s.canvas << "\n" << text.substr(dump);
    const std::size_t widget = text.find(s.widget, canvas);
    EXPECT_LT(widget, text.find("script line", canvas)) << s.widget << "\n" << text.substr(dump);
  }
}

}  // namespace
