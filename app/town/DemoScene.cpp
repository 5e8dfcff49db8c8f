/*
 * Runs the ticker's logging routine and registers both demo components by name.
 */
#include "app/town/DemoScene.h"

#include <fmt/format.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/HandleJson.h"
#include "engine/log/Debug.h"
#include "engine/time/Time.h"

namespace town {

void DemoTicker::Start() { StartRoutine(Tick()); }

engine::Routine DemoTicker::Tick() {
  while (true) {
    // The wait comes before the count, so with _interval at 1.0 the line numbered 1 appears about
    // a second after Start; _interval is read again on each pass.
    co_await engine::WaitSeconds{_interval};
    ++ticks_;
    engine::Debug::Log(fmt::format("[Demo] {} {} at {:.2f} s (frame {})", _label, ticks_,
                                   engine::Time::timeAsDouble(), engine::Time::frameCount()));
  }
}

void RegisterDemoComponents() {
  engine::ComponentRegistry::Register<DemoTicker>("DemoTicker");
  engine::ComponentRegistry::Register<DemoFrameCounter>("DemoFrameCounter");
}

}  // namespace town
