// The town runner against a local server started apart, as its own program: a new player plays
// part of the opening lesson, the server is stopped and started again on its database, and a second
// run on the same data folder goes on from where the first left off, to the lesson's end. A server
// started apart reads the system clock, so these runs start at the present time.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "app/ScriptRun.h"

namespace {

namespace fs = std::filesystem;

// build/app/localserver on a free port with its own database, stopped when it goes.
class ServerProcess {
 public:
  explicit ServerProcess(const fs::path& database, std::vector<std::string> extra = {}) {
    int out[2];
    if (::pipe(out) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(out[1], STDOUT_FILENO);
      ::close(out[0]);
      ::close(out[1]);
      const std::string db = database.string();
      const std::string content = std::string(TOWN_SOURCE_DIR) + "/content";
      std::vector<std::string> args = {LOCALSERVER_BINARY, "--port", "0", "--db", db, "--content", content};
      args.insert(args.end(), extra.begin(), extra.end());
      std::vector<char*> argv;
      for (std::string& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      ::execv(LOCALSERVER_BINARY, argv.data());
      ::_exit(127);
    }
    ::close(out[1]);
    // Its first line names its address: "localserver listening on http://127.0.0.1:P/ (...)". The
    // pipe stays open until it has stopped, for its last line.
    output_ = ::fdopen(out[0], "r");
    char line[512] = {};
    if (output_ && std::fgets(line, sizeof line, output_)) {
      std::cmatch m;
      if (std::regex_search(line, m, std::regex(R"(listening on (http://\S+))"))) url_ = m[1];
    }
  }
  ~ServerProcess() {
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      int status = 0;
      ::waitpid(pid_, &status, 0);
    }
    if (output_) std::fclose(output_);
  }
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  const std::string& url() const { return url_; }

 private:
  pid_t pid_ = -1;
  FILE* output_ = nullptr;
  std::string url_;
};

// The lesson steps a run started, in order ("tutorial: StartTutorial 03").
std::vector<std::string> StartedSteps(const std::string& text) {
  std::vector<std::string> steps;
  const std::regex started(R"(tutorial: StartTutorial (\d+))");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), started); it != std::sregex_iterator(); ++it)
    steps.push_back((*it)[1]);
  return steps;
}

TEST(ServerPlayTest, TwoRunsAgainstALocalServerStartedApartAndRestartedBetweenThemPlayTheLessonOn) {
  const fs::path folder = fs::temp_directory_path() / ("town-server-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  const fs::path database = folder / "server.sqlite";
  const fs::path dataDir = folder / "device";

  app_test::ScriptRun first;
  {
    ServerProcess server(database);
    ASSERT_FALSE(server.url().empty()) << "the local server did not start";
    first = app_test::RunTown(dataDir, "--server " + server.url() + " --screen-check --follow-guides --seconds 45");
  }
  ASSERT_TRUE(first.exitedWithZero) << first.text;
  EXPECT_NE(first.text.find("at the present time, as the server's clock"), std::string::npos) << first.text;
  EXPECT_NE(first.text.find("first customisation: named the two and confirmed"), std::string::npos) << first.text;
  const std::vector<std::string> before = StartedSteps(first.text);
  ASSERT_GE(before.size(), 2u) << "the first run plays into the lesson\n" << first.text;
  EXPECT_EQ(first.text.find("tutorial: EndTutorial"), std::string::npos) << "and leaves it unfinished\n" << first.text;

  ServerProcess server(database);
  ASSERT_FALSE(server.url().empty()) << "the local server did not start again";
  const app_test::ScriptRun second =
      app_test::RunTown(dataDir, "--server " + server.url() + " --screen-check --follow-guides --seconds 150");
  ASSERT_TRUE(second.exitedWithZero) << second.text;
  // The account is the first run's: no first customisation, and the lesson resumes at the step the
  // first run had reached, not at its start.
  EXPECT_EQ(second.text.find("Popup_FirstCustomize"), std::string::npos) << second.text;
  const std::vector<std::string> after = StartedSteps(second.text);
  ASSERT_FALSE(after.empty()) << second.text;
  EXPECT_EQ(after.front(), before.back()) << second.text;
  EXPECT_NE(second.text.find("tutorial: EndTutorial"), std::string::npos) << second.text;
  fs::remove_all(folder);
}

// content/scripts/signed_in_elsewhere.txt against a server whose mail list fails and whose first
// record upload says the account signed in elsewhere: the error popup of the first failure takes
// the later status over, and closing it ends the run.
TEST(ServerPlayTest, ASignInElsewhereTakesOverTheErrorPopupAlreadyUp) {
  const fs::path folder = fs::temp_directory_path() / ("town-elsewhere-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  app_test::ScriptRun run;
  {
    ServerProcess server(folder / "server.sqlite", {"--fail", "mail/list=500", "--fail", "data/dump/save=409:1"});
    ASSERT_FALSE(server.url().empty()) << "the local server did not start";
    run = app_test::RunTown(folder / "device",
                            "--server " + server.url() + " --screen-check --script content/scripts/signed_in_elsewhere.txt");
  }
  EXPECT_TRUE(run.exitedWithZero) << run.text;
  EXPECT_NE(run.text.find("POST mail/list -> 500"), std::string::npos) << run.text;
  EXPECT_NE(run.text.find("POST data/dump/save -> 409"), std::string::npos) << run.text;
  EXPECT_NE(run.text.find("== quit (asked by the game)"), std::string::npos) << run.text;
  fs::remove_all(folder);
}

}  // namespace
