/*
 * Keeps one active and one persistent scene and swaps the active one in Activate. LoadScene swaps
 * at once outside a frame; during a frame it leaves the request in pending_, as LoadSceneAsync
 * does. Step then brings the request to 0.9, waits until activation is allowed, swaps the scenes
 * and runs the completion callbacks.
 */
#include "engine/scene/SceneManager.h"

#include "engine/host/Engine.h"
#include "engine/log/Debug.h"
#include "engine/scene/SceneFile.h"

namespace engine {

SceneManager::SceneManager()
    : active_(std::make_unique<Scene>("Untitled", -1)), persistent_(std::make_unique<Scene>("DontDestroyOnLoad", -1)) {}

void SceneManager::SetBuildScenes(std::vector<std::string> names) { build_ = std::move(names); }

int SceneManager::BuildIndex(std::string_view name) const {
  for (std::size_t i = 0; i < build_.size(); ++i)
    if (build_[i] == name) return static_cast<int>(i);
  return -1;
}

std::vector<Scene*> SceneManager::LoadedScenes() const { return {active_.get(), persistent_.get()}; }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
  auto op = std::make_shared<AsyncOperation>();
  op->scene_ = std::string(name);
  if (!Resources::IsSafeRelativePath(name) || !Engine::Get().resources.Exists("scenes/" + std::string(name) + ".json")) {
    Debug::LogError("Scene '" + std::string(name) + "' couldn't be loaded: no such scene file");
    // Not null, but never made pending: it stays undone.
    return op;
  }
  // A newer load replaces one still in progress, as only one scene is loaded at a time.
  pending_ = op;
  pendingFrames_ = 0;
  return op;
}

bool SceneManager::LoadScene(std::string_view name) {
  if (!Resources::IsSafeRelativePath(name) || !Engine::Get().resources.Exists("scenes/" + std::string(name) + ".json")) {
    Debug::LogError("Scene '" + std::string(name) + "' couldn't be loaded: no such scene file");
    return false;
  }
  if (Engine::Get().time.inFrame) {
    // Called from a component or routine, which may be in the scene going away: the switch
    // waits for the end of this frame.
    auto op = std::make_shared<AsyncOperation>();
    op->scene_ = std::string(name);
    // Starts at 0.9 so that the next Step skips the progress count and activates at once.
    op->progress_ = 0.9f;
    pending_ = op;
    return true;
  }
  Activate(std::string(name));
  return true;
}

void SceneManager::Activate(const std::string& name) {
  Engine& e = Engine::Get();
  const std::string label = "scenes/" + name + ".json";
  auto text = e.resources.LoadText(label);
  auto old = std::move(active_);
  // Set before the old objects are destroyed, so their OnDestroy already sees the new, still empty
  // scene as active.
  active_ = std::make_unique<Scene>(name, BuildIndex(name));
  // The old scene goes first: its objects get OnDisable and OnDestroy.
  while (!old->roots_.empty()) e.lifecycle.DestroyNow(old->roots_.back().get());
  old.reset();
  if (text) {
    GameObject::AttachRoots(scenefile::BuildScene(*text, label), active_.get());
  }
  sceneLoaded.Invoke(*active_);
}

void SceneManager::Step() {
  if (!pending_) return;
  auto op = pending_;
  // With loadFrames at 3, three steps give 0.3, 0.6 and 0.9, and the fourth activates. The small
  // margin absorbs float rounding.
  if (op->progress_ < 0.9f - 1e-6f) {
    ++pendingFrames_;
    const float step = 0.9f / static_cast<float>(loadFrames < 1 ? 1 : loadFrames);
    op->progress_ = std::min(0.9f, step * static_cast<float>(pendingFrames_));
    return;
  }
  if (!op->allow_) return;
  // Cleared first, so a load requested during Activate is kept for a later step; op keeps the
  // scene name alive.
  pending_.reset();
  Activate(op->scene_);
  op->progress_ = 1.0f;
  op->done_ = true;
  // Moved out so that a callback adding another does not change the list being walked.
  auto callbacks = std::move(op->completed_);
  for (auto& cb : callbacks) cb();
}

void SceneManager::Shutdown() {
  pending_.reset();
  Engine* e = Engine::Current();
  for (Scene* s : LoadedScenes()) {
    while (!s->roots_.empty()) {
      // Without an engine there is no lifecycle to run, so the roots are simply freed.
      if (e) e->lifecycle.DestroyNow(s->roots_.back().get());
      else s->roots_.pop_back();
    }
  }
}

}  // namespace engine
