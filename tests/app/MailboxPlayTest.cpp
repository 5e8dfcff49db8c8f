// The mailbox script played by the town runner on the sample account (past the opening lesson): the town's mailbox button opens the
// list, taps claim the income and diamond mails, the sofa mail is claimed from its detail popup and
// the advert row pays its diamonds; every step is checked by the script's own expect steps.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/ScriptRun.h"

namespace {

TEST(MailboxPlayTest, MailsAreClaimedFromTheirRowsAndTheDetailPopup) {
  namespace fs = std::filesystem;
  const fs::path dataDir = fs::temp_directory_path() / ("town-mailbox-" + std::to_string(::getpid()));
  fs::remove_all(dataDir);
  const app_test::ScriptRun run = app_test::PlayIn(dataDir, "--account sample --script content/scripts/mailbox.txt");
  fs::remove_all(dataDir);
  // Exit 0: every expect step of the script held (a failed one ends the run with 2).
  ASSERT_TRUE(run.exitedWithZero) << run.text;
  const std::string& text = run.text;
  // Each claim once, in the order the player made them.
  std::size_t at = 0;
  for (const char* line : {"POST mail/reward?id=3 -> 200", "POST mail/reward?id=2 -> 200", "POST mail/reward?id=1 -> 200",
                           "POST cash/earn?type=Mail_AD_Diamond&sub_id=0 -> 200"}) {
    const std::size_t found = text.find(line, at);
    ASSERT_NE(found, std::string::npos) << line << "\n" << text;
    EXPECT_EQ(text.find(line, found + 1), std::string::npos) << "sent twice: " << line;
    at = found;
  }
  EXPECT_NE(text.find("diamonds 0 -> 150"), std::string::npos) << text;
  EXPECT_NE(text.find("error log lines: 0"), std::string::npos) << text;
}

}  // namespace
