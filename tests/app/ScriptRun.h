#pragma once
// Plays a script with the town runner on a sample account, in a fresh data folder that is removed
// afterwards: the runner's whole output and whether it exited with 0. Options (such as
// "--verbose") are passed to the runner as they stand. Every run has the screen check on
// (--screen-check): a fault on a shown screen fails the play-through.
// A folder's first run starts on kPlayClock unless its arguments give a clock: the suite's verdict
// does not depend on the hour or the weekday it runs at. Later runs on the folder go on from where
// the last one stopped the folder's clock.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/town/RunClock.h"

namespace app_test {

// The play-throughs' clock: an hour after the daily reset (12:00 UTC), and on a Monday an hour after
// the weekly one, so no reset falls in a run that does not ask for one.
inline constexpr const char* kPlayClock = "--clock 13:00";

struct ScriptRun {
  bool exitedWithZero = false;
  std::string text;
  int exitCode = -1;  // the runner's exit code (-1 when it did not exit)
};

// kPlayClock for a folder's first run whose arguments name no clock, else nothing.
inline std::string ClockFor(const std::filesystem::path& dataDir, const std::string& arguments) {
  if (arguments.find("--clock") != std::string::npos) return {};
  std::error_code ec;
  return std::filesystem::exists(dataDir / town::RunClock::kFileName, ec) ? std::string() : kPlayClock;
}

// Runs "town play ARGUMENTS --data-dir DATADIR" from the source folder: its whole output and
// whether it exited with 0.
inline ScriptRun RunTown(const std::filesystem::path& dataDir, const std::string& arguments) {
  const std::filesystem::path log = dataDir.string() + ".txt";
  std::ostringstream command;
  command << "cd '" << TOWN_SOURCE_DIR << "' && '" << TOWN_BINARY << "' play " << arguments << " --data-dir '"
          << dataDir.string() << "' > '" << log.string() << "' 2>&1";
  const int status = std::system(command.str().c_str());
  std::ostringstream read;
  read << std::ifstream(log, std::ios::binary).rdbuf();
  std::filesystem::remove(log);
  return ScriptRun{WIFEXITED(status) && WEXITSTATUS(status) == 0, read.str(), WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

// Plays the runner with the given arguments on a data folder the caller keeps (several runs on one
// folder, as a player's device): the runner's whole output and whether it exited with 0.
inline ScriptRun PlayIn(const std::filesystem::path& dataDir, const std::string& arguments) {
  return RunTown(dataDir, "--local --screen-check " + ClockFor(dataDir, arguments) + " " + arguments);
}

inline ScriptRun PlayScript(const std::string& account, const std::string& script, const std::string& options = "") {
  namespace fs = std::filesystem;
  const fs::path dataDir = fs::temp_directory_path() / ("town-" + account + "-" + std::to_string(::getpid()));
  fs::remove_all(dataDir);
  ScriptRun run = PlayIn(dataDir, "--account " + account + " " + options + " --script " + script);
  fs::remove_all(dataDir);
  return run;
}

}  // namespace app_test
