// The game runner: plays the game headless and prints what happened.
//   town [demo] [--seconds N] [--data-dir D]
#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/town/DemoScene.h"
#include "engine/core/GameObject.h"
#include "engine/host/Host.h"
#include "engine/log/Debug.h"
#include "engine/time/Time.h"

namespace {

struct Options {
  std::string command = "demo";
  double seconds = 5;
  std::string dataDir;
};

int Usage() {
  std::fprintf(stderr, "usage: town [demo] [--seconds N] [--data-dir D]\n");
  return 2;
}

bool ParseArgs(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    std::string_view a = argv[i];
    if (a == "--seconds" && i + 1 < argc) {
      char* end = nullptr;
      o.seconds = std::strtod(argv[++i], &end);
      if (!end || *end || o.seconds < 0) return false;
    } else if (a == "--data-dir" && i + 1 < argc) {
      o.dataDir = argv[++i];
    } else if (a == "demo") {
      o.command = std::string(a);
    } else {
      return false;
    }
  }
  return true;
}

int RunDemo(const Options& o) {
  engine::HostOptions ho;
  ho.dataPath = o.dataDir;
  ho.buildScenes = {"Demo"};
  engine::Host host(ho);
  engine::Debug::SetEcho(false);
  engine::Debug::SetListener([](const engine::LogLine& l) {
    std::printf("  log  %s\n", l.text.c_str());
  });
  town::RegisterDemoComponents();
  std::printf("town: demo scene for %.2f simulated seconds at %.0f frames per second\n", o.seconds,
              1.0 / host.frameDelta());
  if (!host.LoadScene("Demo")) return 1;
  host.RunFor(o.seconds);
  engine::Debug::SetListener({});

  auto* counter = engine::GameObject::FindGlobal("Counter");
  auto* frames = counter ? counter->GetComponent<town::DemoFrameCounter>() : nullptr;
  std::printf("town: %lld frames, %lld fixed steps, simulated time %.2f s\n",
              static_cast<long long>(engine::Time::frameCount()),
              static_cast<long long>(engine::Time::fixedStepCount()), engine::Time::timeAsDouble());
  if (frames) {
    std::printf("town: counter saw %d updates and %d fixed updates; ticker ticked %d times\n", frames->frames(),
                frames->fixedSteps(), frames->ticker() ? frames->ticker()->ticks() : -1);
  }
  host.Quit();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!ParseArgs(argc, argv, o)) return Usage();
  return RunDemo(o);
}
