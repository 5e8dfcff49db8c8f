// The main-screen script played by the town runner: buttons pressed by path open their popups
// after the press animation, and the shop press switches the shop button's badge off.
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

TEST(HudPlayTest, TheHudScriptPressesTheMainScreenButtons) {
  const fs::path dataDir = fs::temp_directory_path() / ("town-hud-" + std::to_string(::getpid()));
  const fs::path log = dataDir.string() + ".txt";
  fs::remove_all(dataDir);
  const std::string command = std::string("cd '") + TOWN_SOURCE_DIR + "' && '" + TOWN_BINARY +
                              "' play --local --script content/scripts/hud.txt --data-dir '" + dataDir.string() +
                              "' > '" + log.string() + "' 2>&1";
  const int status = std::system(command.c_str());
  std::ostringstream read;
  read << std::ifstream(log, std::ios::binary).rdbuf();
  const std::string text = read.str();
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << text;
  const auto mailPress = text.find("press Canvas - Main/UI_Mailbox");
  const auto shopPress = text.find("press Canvas - Main/UI_Shop");
  ASSERT_NE(mailPress, std::string::npos) << text;
  ASSERT_NE(shopPress, std::string::npos) << text;
  EXPECT_NE(text.find("popup     Popup_Mailbox", mailPress), std::string::npos) << text;
  for (const char* control : {"UI_Menu [Image, Button, UI_Menu]", "UI_MainHousing [Image, Button, UI_MainHousing]",
                              "Txt_DecoPoint [Text]"})
    EXPECT_NE(text.find(control), std::string::npos) << control << "\n" << text;
  EXPECT_LT(text.find("ShopUIButtonNotice"), shopPress) << "the badge shows before the press";
  EXPECT_EQ(text.find("ShopUIButtonNotice", shopPress), std::string::npos) << "and is off after it";
  fs::remove_all(dataDir);
  fs::remove(log);
}

}  // namespace
