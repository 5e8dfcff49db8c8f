#pragma once
// Built scenes by index and name, asynchronous loads that replace the loaded scene, and the
// scene-loaded notification.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/event/Event.h"
#include "engine/scene/Scene.h"

namespace engine {

class AsyncOperation {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool allowSceneActivation() const { return allow_; }
  void SetAllowSceneActivation(bool allow) { allow_ = allow; }
  const std::string& sceneName() const { return scene_; }
  // Runs once when the load is done.
  void OnCompleted(std::function<void()> fn) { completed_.push_back(std::move(fn)); }

 private:
  friend class SceneManager;
  std::string scene_;
  float progress_ = 0;
  bool allow_ = true;
  bool done_ = false;
  std::vector<std::function<void()>> completed_;
};

class SceneManager {
 public:
  SceneManager();
  void SetBuildScenes(std::vector<std::string> names);
  const std::vector<std::string>& BuildScenes() const { return build_; }
  int BuildIndex(std::string_view name) const;  // -1 when not built

  // Starts loading; the new scene replaces the loaded one when the load is done and allowed.
  std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
  // Replaces the loaded scene now; called during a frame, at the end of that frame.
  bool LoadScene(std::string_view name);

  Scene* ActiveScene() const { return active_.get(); }
  Scene* PersistentScene() const { return persistent_.get(); }
  std::vector<Scene*> LoadedScenes() const;
  bool IsLoading() const { return static_cast<bool>(pending_); }

  Event<Scene&> sceneLoaded;
  // Frames a load takes to reach 0.9; 0.3 of progress a frame.
  int loadFrames = 3;

  // End-of-frame step of pending loads (host).
  void Step();
  void Shutdown();

 private:
  void Activate(const std::string& name);
  std::vector<std::string> build_;
  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> persistent_;
  std::shared_ptr<AsyncOperation> pending_;
  int pendingFrames_ = 0;
};

}  // namespace engine
