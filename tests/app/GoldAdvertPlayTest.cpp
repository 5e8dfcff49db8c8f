// The gold advert script played by the town runner on the sample account: the panel slides in
// after three minutes with its fifty-minute offer, its press by path plays the advert and pays
// once, and the urgent banner shows the sample notice on two lines.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
  return n;
}

TEST(GoldAdvertPlayTest, ThePanelIsPressedByItsPathAndPaysOnce) {
  const fs::path dataDir = fs::temp_directory_path() / ("town-goldad-" + std::to_string(::getpid()));
  const fs::path log = dataDir.string() + ".txt";
  fs::remove_all(dataDir);
  const std::string command = std::string("cd '") + TOWN_SOURCE_DIR + "' && '" + TOWN_BINARY +
                              "' play --local --account sample --script content/scripts/goldad.txt --data-dir '" +
                              dataDir.string() + "' > '" + log.string() + "' 2>&1";
  const int status = std::system(command.c_str());
  std::ostringstream read;
  read << std::ifstream(log, std::ios::binary).rdbuf();
  const std::string text = read.str();
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << text;
  for (const char* line : {"UI_GoldAD [Image, Button, UI_GoldAD]", "Txt_Reward [Text] \"<sprite=0>+",
                           "script line 7: press Canvas - HUD Panels/UI_GoldAD", "(RewardAD Main_GoldAD)",
                           "Txt_Message [Text] \"Market maintenance on Sunday night\\nThe stalls close"})
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
  EXPECT_EQ(Count(text, "cause ADReward_Main_GoldAD"), 1) << text;
  fs::remove_all(dataDir);
  fs::remove(log);
}

}  // namespace
