/*
 * Keeps the chain of live engine contexts and routes the static Time and Application calls to the
 * newest one. Constructing an Engine makes it current and remembers the one before; destroying it
 * hands the role back, so nested engines must go in reverse order of creation. The state behind
 * the facades lives in the current engine's fields, and Host::Step advances the time values among
 * them. With no live engine, Get prints a message and aborts.
 */
#include "engine/host/Engine.h"

#include <cstdio>
#include <cstdlib>

#include "engine/host/Application.h"
#include "engine/log/Debug.h"

namespace engine {
namespace {
Engine* g_current = nullptr;
}

Engine::Engine() : previous_(g_current) { g_current = this; }

Engine::~Engine() {
  // Objects go first: their OnDestroy may still stop routines or read the clock.
  lifecycle.Shutdown();
  scenes.Shutdown();
  scheduler.Clear();
  // Restored last, because OnDestroy code run by the steps above still reaches this engine through
  // Get().
  g_current = previous_;
}

Engine& Engine::Get() {
  if (!g_current) {
    std::fprintf(stderr, "engine: no host is running\n");
    std::abort();
  }
  return *g_current;
}

Engine* Engine::Current() { return g_current; }

// Ids start at 1 and count up, so a removed hook's id is not handed out again.
int Engine::AddFrameHook(std::function<void()> hook) {
  hooks_.emplace_back(nextHook_, std::move(hook));
  return nextHook_++;
}

void Engine::RemoveFrameHook(int id) {
  std::erase_if(hooks_, [id](const auto& h) { return h.first == id; });
}

void Engine::RunFrameHooks() {
  // Iterating a copy lets a hook add or remove hooks: an added one first runs next frame, and one
  // removed by an earlier hook still runs in this frame.
  auto copy = hooks_;
  for (auto& [id, fn] : copy) {
    // A failing hook is logged and must not stop the frame.
    Debug::RunLogged("Frame hook", fn);
  }
}

// ---- Time

float Time::deltaTime() {
  // During a fixed step this reports the fixed delta, so code shared by Update and FixedUpdate
  // advances by the right interval.
  auto& t = Engine::Get().time;
  return static_cast<float>(t.inFixedStep ? t.fixedDeltaTime : t.deltaTime);
}
float Time::unscaledDeltaTime() { return static_cast<float>(Engine::Get().time.unscaledDeltaTime); }
float Time::fixedDeltaTime() { return static_cast<float>(Engine::Get().time.fixedDeltaTime); }
// A float loses resolution as it grows: past 16384 s neighbouring values lie about 0.002 s apart.
float Time::time() { return static_cast<float>(timeAsDouble()); }
double Time::timeAsDouble() {
  auto& t = Engine::Get().time;
  return t.inFixedStep ? t.fixedTime : t.time;
}
float Time::unscaledTime() { return static_cast<float>(Engine::Get().time.unscaledTime); }
double Time::unscaledTimeAsDouble() { return Engine::Get().time.unscaledTime; }
double Time::realtimeSinceStartup() { return Engine::Get().time.unscaledTime; }
float Time::timeScale() { return static_cast<float>(Engine::Get().time.timeScale); }
// Negative scales become 0, which freezes scaled time while unscaled time runs on.
void Time::SetTimeScale(float scale) { Engine::Get().time.timeScale = scale < 0 ? 0 : scale; }
int64_t Time::frameCount() { return Engine::Get().time.frameCount; }
int64_t Time::fixedStepCount() { return Engine::Get().time.fixedStepCount; }

// ---- Application

int Application::targetFrameRate() { return Engine::Get().app.targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { Engine::Get().app.targetFrameRate = fps; }
const std::string& Application::persistentDataPath() { return Engine::Get().files.PersistentDataPath(); }
const std::string& Application::version() { return Engine::Get().app.version; }
void Application::SetVersion(std::string v) { Engine::Get().app.version = std::move(v); }
const std::string& Application::platformName() {
  static const std::string kName = "Android";
  return kName;
}
void Application::Quit() { Engine::Get().app.quitRequested = true; }
bool Application::QuitRequested() { return Engine::Get().app.quitRequested; }
// The address is recorded for OpenedURLs; nothing is opened here.
void Application::OpenURL(std::string url) { Engine::Get().app.openedUrls.push_back(std::move(url)); }
const std::vector<std::string>& Application::OpenedURLs() { return Engine::Get().app.openedUrls; }
bool Application::isFocused() { return true; }
void Application::SetNeverSleep(bool never) { Engine::Get().app.neverSleep = never; }
bool Application::neverSleep() { return Engine::Get().app.neverSleep; }
void Application::UnloadUnusedAssets() { ++Engine::Get().app.unloadUnusedAssets; }
int Application::unloadUnusedAssetsCount() { return Engine::Get().app.unloadUnusedAssets; }

}  // namespace engine
