#pragma once
// Look-ups over the loaded scenes (the active one, then the objects kept across scene changes),
// searching every root object's hierarchy in order; null when there is none. The first component
// of a type:
//   auto* ads = engine::FindInLoadedScenes<AdsSDKObject>();
#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/host/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace engine {

template <class T>
T* FindInLoadedScenes(bool includeInactive = true) {
  for (Scene* s : Engine::Get().scenes.LoadedScenes()) {
    if (!s) continue;
    for (const auto& root : s->roots())
      if (T* t = root->GetComponentInChildren<T>(includeInactive)) return t;
  }
  return nullptr;
}

// Every component of a type, inactive ones too, in the same order.
template <class T>
std::vector<T*> FindAllInLoadedScenes() {
  std::vector<T*> found;
  for (Scene* s : Engine::Get().scenes.LoadedScenes()) {
    if (!s) continue;
    for (const auto& root : s->roots())
      for (T* t : root->template GetComponentsInChildren<T>(true)) found.push_back(t);
  }
  return found;
}

namespace find_detail {
inline GameObject* FindNamedBelow(GameObject& root, std::string_view name) {
  if (root.name() == name) return &root;
  for (std::size_t i = 0; i < root.childCount(); ++i)
    if (GameObject* found = FindNamedBelow(*root.child(i), name)) return found;
  return nullptr;
}
}  // namespace find_detail

// The first object of that name in the loaded scenes, active or not, in the same order.
inline GameObject* FindNamedInLoadedScenes(std::string_view name) {
  for (Scene* s : Engine::Get().scenes.LoadedScenes()) {
    if (!s) continue;
    for (const auto& root : s->roots())
      if (GameObject* found = find_detail::FindNamedBelow(*root, name)) return found;
  }
  return nullptr;
}

}  // namespace engine
