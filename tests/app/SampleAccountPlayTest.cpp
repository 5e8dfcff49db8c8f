// The runner's sample accounts on a data folder that has played before: the local server keeps the
// account it has for the device, with what was bought and what it cost, instead of seeding the
// sample again.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/ScriptRun.h"

namespace {

TEST(SampleAccountPlayTest, ASecondRunOfTheSampleOnAPlayedFolderKeepsTheBalanceAndTheHouses) {
  namespace fs = std::filesystem;
  const fs::path dataDir = fs::temp_directory_path() / ("town-played-" + std::to_string(::getpid()));
  fs::remove_all(dataDir);
  const fs::path idle = dataDir.string() + "-idle.txt";
  std::ofstream(idle) << "wait 2\n";

  const app_test::ScriptRun first = app_test::PlayIn(dataDir, "--account shop --script content/scripts/shop_house.txt");
  ASSERT_TRUE(first.exitedWithZero) << first.text;
  EXPECT_NE(first.text.find("town: playing the sample account \"shop\"\n"), std::string::npos) << first.text;
  EXPECT_NE(first.text.find("diamonds 2000 -> 350"), std::string::npos) << first.text;

  const app_test::ScriptRun second = app_test::PlayIn(dataDir, "--account shop --script '" + idle.string() + "'");
  fs::remove_all(dataDir);
  fs::remove(idle);
  ASSERT_TRUE(second.exitedWithZero) << second.text;
  EXPECT_NE(second.text.find("town: playing the sample account \"shop\" (the local server's account of this device "
                             "is kept as it is)"),
            std::string::npos)
      << second.text;
  EXPECT_NE(second.text.find("diamonds 350 -> 350"), std::string::npos) << "the houses stay paid for\n" << second.text;
  EXPECT_EQ(second.text.find("cash/use"), std::string::npos) << second.text;
}

}  // namespace
