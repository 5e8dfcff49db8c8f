/*
 * Drives one engine through simulated frames. The constructor sets up files, resources,
 * preferences and random from the options; Step advances the clocks and then runs the frame's
 * phases in a fixed order, and the Run methods repeat Step until a count, a condition or a quit
 * ends them. Pause, Resume and Quit act once per change of state, each inside its own batch of
 * file writes.
 */
#include "engine/host/Host.h"

#include <algorithm>
#include <cmath>

namespace engine {

Host::Host(HostOptions options) : frameDelta_(options.frameDelta) {
  engine_.files.SetPersistentDataPath(options.dataPath.empty() ? DefaultDataPath() : options.dataPath);
  engine_.resources.SetRoot(options.contentRoot.empty() ? DefaultContentRoot() : options.contentRoot);
  // Needs the data path set above, since the preferences file lies inside it.
  engine_.prefs.Open(&engine_.files, engine_.files.PersistentDataPath() + "/preferences.json");
  engine_.random.Reseed(options.seed);
  if (!options.buildScenes.empty()) engine_.scenes.SetBuildScenes(options.buildScenes);
}

Host::~Host() = default;

void Host::Step() {
  // The frame's file writes are made at its end, each file once.
  FileSystem::Batch writes(engine_.files);
  auto& t = engine_.time;
  const double dt = frameDelta_;
  t.unscaledDeltaTime = dt;
  t.unscaledTime += dt;
  // The cap applies before the scale: a 0.5 s frame with a 0.1 s maximum and scale 2 advances 0.2
  // s.
  t.deltaTime = std::min(dt, t.maximumDeltaTime) * t.timeScale;
  t.time += t.deltaTime;
  ++t.frameCount;
  engine_.clock.OnFrame(dt);
  t.inFrame = true;

  engine_.lifecycle.RunPendingStarts();

  // Fixed steps accumulate from the scaled delta; a tiny tolerance keeps exact multiples exact.
  t.fixedAccumulator += t.deltaTime;
  // The remainder carries over: with a 0.02 s step, a 0.05 s frame runs two steps and leaves 0.01
  // s.
  while (t.fixedAccumulator + 1e-9 >= t.fixedDeltaTime) {
    t.fixedAccumulator -= t.fixedDeltaTime;
    if (t.fixedAccumulator < 0) t.fixedAccumulator = 0;
    t.fixedTime += t.fixedDeltaTime;
    ++t.fixedStepCount;
    t.inFixedStep = true;
    engine_.lifecycle.FixedUpdateAll();
    t.inFixedStep = false;
  }

  engine_.RunFrameHooks();
  engine_.lifecycle.UpdateAll();
  engine_.scheduler.Step(t.frameCount, t.time, t.unscaledTime);
  engine_.lifecycle.LateUpdateAll();
  engine_.lifecycle.FlushDestroyed();
  t.inFrame = false;
  engine_.scenes.Step();
}

void Host::RunFrames(int64_t frames) {
  for (int64_t i = 0; i < frames && !quit_; ++i) Step();
}

void Host::RunFor(double seconds) {
  const auto frames = static_cast<int64_t>(std::llround(seconds / frameDelta_));
  RunFrames(frames);
}

bool Host::RunUntil(const std::function<bool()>& predicate, double limitSeconds) {
  if (predicate()) return true;
  // Rounds up, but the small subtraction keeps a limit of exactly 3 frames from becoming 4 through
  // rounding error.
  const auto limit = static_cast<int64_t>(std::ceil(limitSeconds / frameDelta_ - 1e-9));
  for (int64_t i = 0; i < limit && !quit_; ++i) {
    Step();
    if (predicate()) return true;
  }
  return false;
}

void Host::Pause() {
  if (paused_) return;
  FileSystem::Batch writes(engine_.files);
  paused_ = true;
  engine_.lifecycle.BroadcastPause(true);
}

void Host::Resume() {
  if (!paused_) return;
  FileSystem::Batch writes(engine_.files);
  paused_ = false;
  engine_.lifecycle.BroadcastPause(false);
}

void Host::Quit() {
  if (quit_) return;
  FileSystem::Batch writes(engine_.files);
  // Set before the broadcast, so a Quit made by a handler returns at once.
  quit_ = true;
  engine_.lifecycle.BroadcastQuit();
  engine_.lifecycle.Shutdown();
}

}  // namespace engine
