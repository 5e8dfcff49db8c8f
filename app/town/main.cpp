// The game runner: plays the game headless and prints what happened.
//   town play [options]; town play --help prints the options and the script steps
//   (app/town/PlayReference.cpp holds both tables).
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/town/PlayReference.h"
#include "app/town/PlayRunner.h"
#include "app/town/Explorer.h"
#include "app/town/PlayScript.h"
#include "localserver/GateOptions.h"

namespace {

// Returns the exit code of a refused command line, so callers can return it directly; asking for
// help exits with 0 instead.
int Usage() {
  std::fputs(town::PlayUsage().c_str(), stderr);
  return 2;
}

// Simulated seconds in the town: from 0 to a day, as a script's waits.
bool ReadSeconds(const char* text, double& out) {
  // strtod stops at the first character it cannot use: "12s" leaves end at the "s" and an empty
  // text leaves it at the start, and both are refused. It also accepts "inf" and "nan", which
  // isfinite turns away. out is written even on failure, so use it only after a true result.
  char* end = nullptr;
  out = std::strtod(text, &end);
  return end && !*end && end != text && std::isfinite(out) && out >= 0 && out <= town::kMaxScriptSeconds;
}

}  // namespace

// Options are applied from left to right and the first bad one ends the run. Rules between options
// wait until all are read, so their order on the command line does not matter.
int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  const std::string_view command = argv[1];
  town::PlayOptions play;
  bool gateGiven = false;  // an answer of the local server's gate was asked for
  for (int i = 2; i < argc; ++i) {
    std::string_view a = argv[i];
    // Moves i past the value, so the loop does not read it as an option; null when the command
    // line ends first.
    auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    // Acts as soon as it is reached: a bad option before it still gives the usage text, while
    // those after it are not looked at.
    if (a == "--help" && command == "play") {
      std::fputs(town::PlayHelp().c_str(), stdout);
      return 0;
    } else if (a == "--seconds") {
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
    } else if (a == "--clock" && command == "play") {
      // HH:MM
      const char* v = next();
      int h = -1, m = -1;
      char tail = 0;
      // Exactly two conversions must succeed: "7:30" gives 2, "7" gives 1, and "7:30x" gives 3
      // because tail catches the extra character.
      if (!v || std::sscanf(v, "%d:%d%c", &h, &m, &tail) != 2 || h < 0 || h > 23 || m < 0 || m > 59) return Usage();
      // Minutes since midnight: "7:30" becomes 450.
      play.clockAtMinute = h * 60 + m;
    } else if (a == "--day" && command == "play") {
      const char* v = next();
      char* end = nullptr;
      const long day = v ? std::strtol(v, &end, 10) : -1;
      // Refuses a missing value, trailing characters ("3x"), an empty text and a day outside 0 to
      // 3650. The range is checked while the number is still a long, so the cast to int below
      // cannot lose anything.
      if (!v || !end || *end || end == v || day < 0 || day > 3650) return Usage();
      play.clockDay = static_cast<int>(day);
    } else if (a == "--verbose" && command == "play") {
      play.verbose = true;
    } else if (a == "--follow-guides" && command == "play") {
      play.followGuides = true;
    } else if (a == "--free-player" && command == "play") {
      // Playing freely switches guide following on too, so the check after the loop bars it
      // together with --explore.
      play.followGuides = true;
      play.freePlayer = true;
    } else if (a == "--screen-check" && command == "play") {
      play.screenCheck = true;
    } else if (a == "--maintenance" && command == "play") {
      play.gate.maintenance = true;
      gateGiven = true;
    } else if (a == "--limit-version" && command == "play") {
      const char* v = next();
      // An empty value is refused like a missing one.
      if (!v || !*v) return Usage();
      play.gate.limitVersion = v;
      gateGiven = true;
    } else if (a == "--coupon-version" && command == "play") {
      const char* v = next();
      if (!v || !*v) return Usage();
      play.gate.couponVersion = v;
      gateGiven = true;
    } else if (a == "--ban" && command == "play") {
      const char* v = next();
      if (!v || !*v) return Usage();
      localserver::ReadBan(v, play.gate);
      gateGiven = true;
    } else if (a == "--fail" && command == "play") {
      const char* v = next();
      localserver::EndpointFault fault;
      if (!v || !localserver::ReadEndpointFault(v, fault)) return Usage();
      // Faults add up, so --fail may be given several times; a repeated option with a single value
      // keeps the last one.
      play.gate.faults.push_back(std::move(fault));
      gateGiven = true;
    } else if (a == "--explore" && command == "play") {
      const char* v = next();
      char* end = nullptr;
      // A missing value becomes 0, which is below the least count allowed.
      const long presses = v ? std::strtol(v, &end, 10) : 0;
      if (!v || !end || *end || end == v || presses < 1 || presses > town::kMaxExplorePresses) return Usage();
      play.explorePresses = static_cast<int>(presses);
    } else if (a == "--crash-at" && command == "play") {
      const char* v = next();
      double s = 0;
      if (!v || !ReadSeconds(v, s)) return Usage();
      play.crashAt = s;
    } else {
      return Usage();
    }
  }
  // --local and --server exclude each other, and an account, a gate answer or a clock needs
  // --local. Exploring goes with neither a script nor guide following. A day above 0 needs
  // --clock; day 0 passes without it.
  if (command != "play" || (play.local && !play.serverUrl.empty()) || (play.accountGiven && !play.local) ||
      (gateGiven && !play.local) || (play.explorePresses > 0 && (!play.scriptFile.empty() || play.followGuides)) ||
      (play.clockAtMinute >= 0 && !play.local) || (play.clockDay > 0 && play.clockAtMinute < 0))
    return Usage();
  // The result of the run becomes the exit code of the process.
  return town::PlayRunner(play).Run();
}
