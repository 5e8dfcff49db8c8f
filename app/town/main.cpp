// The game runner: plays the game headless and prints what happened.
//   town play [--server URL | --local [--account NAME]] [--data-dir D] [--seconds N] [--settings F]
//             [--script FILE] [--verbose]
//   (--account plays the sample account content/server/accounts/NAME.json on the local server)
#include <cmath>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/town/PlayRunner.h"

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: town play [--server URL | --local [--account NAME]] [--data-dir D] [--seconds N] [--settings F]\n"
               "                 [--script FILE] [--verbose]\n");
  return 2;
}

bool ReadSeconds(const char* text, double& out) {
  char* end = nullptr;
  out = std::strtod(text, &end);
  return end && !*end && end != text && std::isfinite(out) && out >= 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  const std::string_view command = argv[1];
  town::PlayOptions play;
  for (int i = 2; i < argc; ++i) {
    std::string_view a = argv[i];
    auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    if (a == "--seconds") {
      const char* v = next();
      double s = 0;
      if (!v || !ReadSeconds(v, s)) return Usage();
      play.seconds = s;
      play.secondsGiven = true;
    } else if (a == "--data-dir") {
      const char* v = next();
      if (!v) return Usage();
      play.dataDir = v;
    } else if (a == "--server" && command == "play") {
      const char* v = next();
      if (!v) return Usage();
      play.serverUrl = v;
    } else if (a == "--settings" && command == "play") {
      const char* v = next();
      if (!v) return Usage();
      play.settingsFile = v;
    } else if (a == "--script" && command == "play") {
      const char* v = next();
      if (!v) return Usage();
      play.scriptFile = v;
    } else if (a == "--local" && command == "play") {
      play.local = true;
    } else if (a == "--account" && command == "play") {
      const char* v = next();
      if (!v) return Usage();
      play.account = v;
      play.accountGiven = true;
    } else if (a == "--verbose" && command == "play") {
      play.verbose = true;
    } else {
      return Usage();
    }
  }
  if (command != "play" || (play.local && !play.serverUrl.empty()) || (play.accountGiven && !play.local))
    return Usage();
  return town::PlayRunner(play).Run();
}
