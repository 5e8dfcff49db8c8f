// The opening lesson played by the town runner on a new account (a clean data folder, no sample
// account) with --follow-guides: the script's expect steps check the screens; these checks read
// the run's report for what shows only there (the milestones in order, the rewards and their
// causes, the upload at the end).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/ScriptRun.h"
#include "tests/support/TextCount.h"

namespace {

namespace fs = std::filesystem;


TEST(OpeningLessonPlayTest, ANewAccountPlaysTheOpeningLessonThroughToItsFullEnd) {
  const fs::path dataDir = fs::temp_directory_path() / ("town-opening-" + std::to_string(::getpid()));
  fs::remove_all(dataDir);
  const app_test::ScriptRun run =
      app_test::PlayIn(dataDir, "--follow-guides --script content/scripts/tutorial_opening.txt");
  fs::remove_all(dataDir);
  const std::string& text = run.text;
  ASSERT_TRUE(run.exitedWithZero) << text;

  // The milestones, in the order the lesson reaches them.
  std::vector<std::string> milestones;
  for (int i = 1; i <= 11; ++i) {
    milestones.push_back("analytics guide_" + std::to_string(i) + "\n");
    milestones.push_back("analytics StartTutorial_" + std::string(i < 10 ? "0" : "") + std::to_string(i) + "\n");
    if (i == 6)
      for (const char* step : {"Step1_BusIcnoming", "Step2_GetOffPurchaser", "Step3_EatFood", "Step4_SellFood",
                               "Step5_UpgradeCookware_1", "Step6_UpgradeCookware_2"})
        milestones.push_back(std::string("analytics StartTutorial_06_") + step + "\n");
  }
  milestones.push_back("analytics StartTutorial_12\n");
  std::size_t at = 0;
  for (const std::string& m : milestones) {
    const auto found = text.find(m, at);
    ASSERT_NE(found, std::string::npos) << m << text;
    at = found;
  }

  // The pocket gives exactly one recipe piece; the lesson's rewards carry their cause.
  EXPECT_EQ(testing_support::CountOf(text, "item_earn RecipePiece_01, cause Tutorial)"), 1) << text;
  EXPECT_EQ(testing_support::CountOf(text, "item_earn Coin, cause Reward_Tutorial)"), 1) << text;
  EXPECT_EQ(testing_support::CountOf(text, "item_earn FishCoin, cause Reward_Tutorial)"), 2) << text;
  // Each of them pays one five-draw of the everyday furniture.
  EXPECT_EQ(testing_support::CountOf(text, "item_use FishCoin, cause Gacha_Furniture)"), 2) << text;
  EXPECT_EQ(testing_support::CountOf(text, "popup     Popup_Tutorial_FindPocket"), 3) << text;
  EXPECT_NE(text.find("cookware_open Cookware_Cauldron"), std::string::npos) << text;
  EXPECT_NE(text.find("stations: Cookware_Cauldron 3"), std::string::npos) << text;
  // Step 29 follows step 05; step 07 ends with the full end: the device guide, then an upload.
  const auto twentyNine = text.find("tutorial: StartTutorial 29");
  ASSERT_NE(twentyNine, std::string::npos) << text;
  EXPECT_LT(text.find("tutorial: StartTutorial 05"), twentyNine);
  EXPECT_LT(twentyNine, text.find("tutorial: StartTutorial 06"));
  const auto end = text.find("tutorial: EndTutorial");
  ASSERT_NE(end, std::string::npos) << text;
  EXPECT_NE(text.find("popup     Popup_GuideDeviceChange", end), std::string::npos) << text;
  EXPECT_NE(text.find("request   POST data/dump/save", end), std::string::npos) << text;
}

}  // namespace
