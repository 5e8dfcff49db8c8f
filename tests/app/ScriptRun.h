#pragma once
// Plays a script with the town runner on a sample account, in a fresh data folder that is removed
// afterwards: the runner's whole output and whether it exited with 0. Options (such as
// "--verbose") are passed to the runner as they stand. Every run has the screen check on
// (--screen-check): a fault on a shown screen fails the play-through.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace app_test {

struct ScriptRun {
  bool exitedWithZero = false;
  std::string text;
};

inline ScriptRun PlayScript(const std::string& account, const std::string& script, const std::string& options = "") {
  namespace fs = std::filesystem;
  const fs::path dataDir = fs::temp_directory_path() / ("town-" + account + "-" + std::to_string(::getpid()));
  const fs::path log = dataDir.string() + ".txt";
  fs::remove_all(dataDir);
  std::ostringstream command;
  command << "cd '" << TOWN_SOURCE_DIR << "' && '" << TOWN_BINARY << "' play --local --screen-check --account "
          << account << " " << options << " --script " << script << " --data-dir '" << dataDir.string() << "' > '" << log.string()
          << "' 2>&1";
  const int status = std::system(command.str().c_str());
  std::ostringstream read;
  read << std::ifstream(log, std::ios::binary).rdbuf();
  ScriptRun run{WIFEXITED(status) && WEXITSTATUS(status) == 0, read.str()};
  fs::remove_all(dataDir);
  fs::remove(log);
  return run;
}

// Plays the runner with the given arguments on a data folder the caller keeps (several runs on one
// folder, as a player's device): the runner's whole output and whether it exited with 0.
inline ScriptRun PlayIn(const std::filesystem::path& dataDir, const std::string& arguments) {
  const std::filesystem::path log = dataDir.string() + ".txt";
  std::ostringstream command;
  command << "cd '" << TOWN_SOURCE_DIR << "' && '" << TOWN_BINARY << "' play --local --screen-check " << arguments << " --data-dir '"
          << dataDir.string() << "' > '" << log.string() << "' 2>&1";
  const int status = std::system(command.str().c_str());
  std::ostringstream read;
  read << std::ifstream(log, std::ios::binary).rdbuf();
  std::filesystem::remove(log);
  return ScriptRun{WIFEXITED(status) && WEXITSTATUS(status) == 0, read.str()};
}

}  // namespace app_test
