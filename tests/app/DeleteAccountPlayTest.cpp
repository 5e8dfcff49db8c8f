// The account-deletion script played by the town runner: the server forgets the account, the game
// goes back to the title, and a quit from the title has nothing to upload, so the run succeeds.
#include <gtest/gtest.h>

#include <string>

#include "app/ScriptRun.h"

namespace {

TEST(DeleteAccountPlayTest, ADeletionEndsAtTheTitleAndTheRunSucceedsWithoutAQuitUpload) {
  const app_test::ScriptRun run = app_test::PlayScript("sample", "content/scripts/delete_account.txt");
  const std::string& text = run.text;
  ASSERT_TRUE(run.exitedWithZero) << text;
  for (const char* line : {"POST auth/resign -> 200", "scenes: Title Main Title",
                           "the game quit from the title: nothing to upload"})
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
  const auto quit = text.find("== quit");
  ASSERT_NE(quit, std::string::npos);
  EXPECT_EQ(text.find("data/dump/save", quit), std::string::npos) << text.substr(quit);
}

}  // namespace
