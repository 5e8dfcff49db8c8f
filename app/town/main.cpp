// The game runner: plays the game headless and prints what happened.
//   town play [--server URL | --local [--account NAME]] [--data-dir D] [--seconds N] [--settings F]
//             [--script FILE] [--verbose]
//   (--account plays the sample account content/server/accounts/NAME.json on the local server)
//   town demo [--seconds N] [--data-dir D]
#include <cmath>
#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/town/DemoScene.h"
#include "app/town/PlayRunner.h"
#include "engine/core/GameObject.h"
#include "engine/host/Host.h"
#include "engine/log/Debug.h"
#include "engine/time/Time.h"

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: town play [--server URL | --local [--account NAME]] [--data-dir D] [--seconds N] [--settings F]\n"
               "                 [--script FILE] [--verbose]\n"
               "       town demo [--seconds N] [--data-dir D]\n");
  return 2;
}

bool ReadSeconds(const char* text, double& out) {
  char* end = nullptr;
  out = std::strtod(text, &end);
  return end && !*end && end != text && std::isfinite(out) && out >= 0;
}

int RunDemo(double seconds, const std::string& dataDir) {
  engine::HostOptions ho;
  ho.dataPath = dataDir;
  ho.buildScenes = {"Demo"};
  engine::Host host(ho);
  engine::Debug::SetEcho(false);
  engine::Debug::SetListener([](const engine::LogLine& l) { std::printf("  log  %s\n", l.text.c_str()); });
  town::RegisterDemoComponents();
  std::printf("town: demo scene for %.2f simulated seconds at %.0f frames per second\n", seconds, 1.0 / host.frameDelta());
  if (!host.LoadScene("Demo")) return 1;
  host.RunFor(seconds);
  engine::Debug::SetListener({});
  auto* counter = engine::GameObject::FindGlobal("Counter");
  auto* frames = counter ? counter->GetComponent<town::DemoFrameCounter>() : nullptr;
  std::printf("town: %lld frames, %lld fixed steps, simulated time %.2f s\n",
              static_cast<long long>(engine::Time::frameCount()), static_cast<long long>(engine::Time::fixedStepCount()),
              engine::Time::timeAsDouble());
  if (frames)
    std::printf("town: counter saw %d updates and %d fixed updates; ticker ticked %d times\n", frames->frames(),
                frames->fixedSteps(), frames->ticker() ? frames->ticker()->ticks() : -1);
  host.Quit();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  const std::string_view command = argv[1];
  town::PlayOptions play;
  double demoSeconds = 5;
  for (int i = 2; i < argc; ++i) {
    std::string_view a = argv[i];
    auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    if (a == "--seconds") {
      const char* v = next();
      double s = 0;
      if (!v || !ReadSeconds(v, s)) return Usage();
      play.seconds = s;
      play.secondsGiven = true;
      demoSeconds = s;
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
    } else if (a == "--verbose" && command == "play") {
      play.verbose = true;
    } else {
      return Usage();
    }
  }
  if (command == "demo") return RunDemo(demoSeconds, play.dataDir);
  if (command != "play" || (play.local && !play.serverUrl.empty()) || (!play.account.empty() && !play.local))
    return Usage();
  return town::PlayRunner(play).Run();
}
