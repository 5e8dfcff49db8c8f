/*
 * Looks up objects by slash-separated path: the first segment picks a root, and that root's own
 * Find resolves the rest.
 */
#include "engine/scene/Scene.h"

namespace engine {

GameObject* Scene::FindRoot(std::string_view name) const {
  for (const auto& r : roots_)
    if (r->name() == name) return r.get();
  return nullptr;
}

GameObject* Scene::Find(std::string_view path) const {
  while (!path.empty() && path.front() == '/') path.remove_prefix(1);
  const std::size_t slash = path.find('/');
  GameObject* root = FindRoot(path.substr(0, slash));
  // Without a slash, the whole path was the root's name.
  if (!root || slash == std::string_view::npos) return root;
  return root->Find(path.substr(slash + 1));
}

}  // namespace engine
