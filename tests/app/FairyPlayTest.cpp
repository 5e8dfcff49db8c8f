// The fairies script played by the town runner on the sample account "residents": a fairy that
// appears in the town is caught by a tap on it, pays its fish coins and is saved as caught once.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/ScriptRun.h"

namespace {

TEST(FairyPlayTest, ATapOnAFairyInTheTownCatchesItPaysItAndSavesTheCatch) {
  namespace fs = std::filesystem;
  const fs::path dataDir = fs::temp_directory_path() / ("town-fairies-" + std::to_string(::getpid()));
  fs::remove_all(dataDir);
  const app_test::ScriptRun run =
      app_test::PlayIn(dataDir, "--account residents --script content/scripts/fairies.txt");
  std::ostringstream saved;
  saved << std::ifstream(dataDir / "JsonData/Dump/Json_Dump_Fairy.json", std::ios::binary).rdbuf();
  fs::remove_all(dataDir);
  ASSERT_TRUE(run.exitedWithZero) << run.text;
  EXPECT_NE(run.text.find("item_earn FishCoin, cause CatchFairy"), std::string::npos) << run.text;
  EXPECT_NE(run.text.find("fish coins 0 -> 5,"), std::string::npos) << run.text;
  const std::string record = saved.str();
  EXPECT_NE(record.find(R"(\"CodeName\":\"Fairy_003\",\"Owned\":true,\"CatchCount\":1)"), std::string::npos) << record;
  EXPECT_NE(record.find(R"(\"CodeName\":\"Fairy_001\",\"Owned\":false,\"CatchCount\":0)"), std::string::npos) << record;
}

}  // namespace
