#pragma once
// A loaded scene: its name, build index and root objects.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

class Scene {
 public:
  Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
  GameObject* FindRoot(std::string_view name) const;
  // "Root" or "Root/Child/..." regardless of the active flags.
  GameObject* Find(std::string_view path) const;

 private:
  friend class GameObject;
  friend class LifecycleRunner;
  friend class SceneManager;
  friend void DontDestroyOnLoad(GameObject* object);
  std::string name_;
  int buildIndex_;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
