// The account-deletion script played by the town runner: the server forgets the account, the game
// goes back to the title, and a quit from the title has nothing to upload, so the run succeeds.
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

TEST(DeleteAccountPlayTest, ADeletionEndsAtTheTitleAndTheRunSucceedsWithoutAQuitUpload) {
  const fs::path dataDir = fs::temp_directory_path() / ("town-delete-" + std::to_string(::getpid()));
  const fs::path log = dataDir.string() + ".txt";
  fs::remove_all(dataDir);
  const std::string command = std::string("cd '") + TOWN_SOURCE_DIR + "' && '" + TOWN_BINARY +
                              "' play --local --screen-check --account sample --script content/scripts/delete_account.txt --data-dir '" +
                              dataDir.string() + "' > '" + log.string() + "' 2>&1";
  const int status = std::system(command.c_str());
  std::ostringstream read;
  read << std::ifstream(log, std::ios::binary).rdbuf();
  const std::string text = read.str();
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << text;
  for (const char* line : {"POST auth/resign -> 200", "scenes: Title Main Title",
                           "the game quit from the title: nothing to upload"})
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
  const auto quit = text.find("== quit");
  ASSERT_NE(quit, std::string::npos);
  EXPECT_EQ(text.find("data/dump/save", quit), std::string::npos) << text.substr(quit);
  fs::remove_all(dataDir);
  fs::remove(log);
}

}  // namespace
