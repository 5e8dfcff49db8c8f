#pragma once
// The engine context of one host: time, clock, random, files, preferences, resources, objects,
// routines, scenes, templates and frame hooks. Facades (Time, Random, PlayerPrefs, ...) read the
// current host's context.
#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <string>
#include <vector>

#include "engine/core/LifecycleRunner.h"
#include "engine/io/FileSystem.h"
#include "engine/io/Preferences.h"
#include "engine/io/Resources.h"
#include "engine/random/Random.h"
#include "engine/routine/Scheduler.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/Time.h"

namespace engine {

struct AppState {
  int targetFrameRate = -1;
  std::string version = "1.0.0";
  bool quitRequested = false;
  bool neverSleep = false;
  int unloadUnusedAssets = 0;
  std::vector<std::string> openedUrls;
};

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;

  static Engine& Get();      // the current host's engine (aborts when there is none)
  static Engine* Current();  // or null

  // Called once a frame before the components' Update (network polling and the like).
  int AddFrameHook(std::function<void()> hook);
  void RemoveFrameHook(int id);
  void RunFrameHooks();

  // Per-host state of a platform stand-in or service, made on first use and gone with the host.
  template <class T>
  T& Service() {
    auto& slot = services_[std::type_index(typeid(T))];
    if (!slot) slot = std::make_shared<T>();
    return *static_cast<T*>(slot.get());
  }

  TimeState time;
  DeviceClock clock;
  RandomState random;
  FileSystem files;
  Preferences prefs;
  Resources resources;
  AppState app;
  Scheduler scheduler;
  LifecycleRunner lifecycle;
  SceneManager scenes;
  Templates templates;

 private:
  friend class Host;
  Engine* previous_ = nullptr;
  std::vector<std::pair<int, std::function<void()>>> hooks_;
  std::map<std::type_index, std::shared_ptr<void>> services_;
  int nextHook_ = 1;
};

}  // namespace engine
