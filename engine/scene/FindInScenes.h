#pragma once
// The first component of a type in the loaded scenes (the active one, then the objects kept across
// scene changes), searching every root object's hierarchy in order; null when there is none.
//   auto* ads = engine::FindInLoadedScenes<AdsSDKObject>();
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

}  // namespace engine
