#pragma once
// The headless host: owns an engine context and steps frames at a fixed delta on a simulated clock.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "engine/host/Engine.h"

namespace engine {

struct HostOptions {
  double frameDelta = 1.0 / 60.0;
  std::string dataPath;     // persistent data folder; empty: DefaultDataPath()
  std::string contentRoot;  // application resources; empty: DefaultContentRoot()
  uint64_t seed = 12345;
  std::vector<std::string> buildScenes;
};

class Host {
 public:
  explicit Host(HostOptions options = {});
  ~Host();
  Host(const Host&) = delete;

  Engine& engine() { return engine_; }
  DeviceClock& clock() { return engine_.clock; }
  double frameDelta() const { return frameDelta_; }
  void SetFrameDelta(double delta) { frameDelta_ = delta; }

  // One frame: pending starts, fixed steps, frame hooks, Update, routines, LateUpdate,
  // deferred destruction, scene loads; then the frame's file writes (one batch of the files).
  void Step();
  void RunFrames(int64_t frames);
  void RunFor(double seconds);
  // Steps until the predicate holds (checked after each frame) or the simulated limit passes.
  bool RunUntil(const std::function<bool()>& predicate, double limitSeconds);

  // An outside input handled between frames (a press, a text typed, a scene asked for): what its
  // handling writes commits as one, as a frame's writes do.
  template <class F>
  decltype(auto) HandleInput(F&& handle) {
    FileSystem::Batch writes(engine_.files);
    return std::forward<F>(handle)();
  }

  bool LoadScene(const std::string& name) { return engine_.scenes.LoadScene(name); }
  // The application goes to the background and comes back (each its own batch of file writes).
  void Pause();
  void Resume();
  bool paused() const { return paused_; }
  // The application quits: OnApplicationQuit everywhere, then every object is destroyed.
  void Quit();
  bool quit() const { return quit_; }

 private:
  Engine engine_;
  double frameDelta_;
  bool paused_ = false;
  bool quit_ = false;
};

}  // namespace engine
