/*
 * Finds the boxes under a point by walking the object trees of the loaded scenes, with no registry
 * to maintain. Collect tests an object's own boxes before it descends, so parents come before
 * their children in the result.
 */
#include "engine/physics/PointQuery.h"

#include "engine/core/GameObject.h"
#include "engine/host/Engine.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

void Collect(GameObject* go, Vector2 point, int mask, std::vector<BoxCollider2D*>& out) {
  // Returning here leaves out the whole subtree, not just this object.
  if (!go->activeInHierarchy() || go->IsDestroyRequested()) return;
  // Masking with 31 keeps the shift in range; layer 33 would count as layer 1.
  if ((mask & (1 << (go->layer() & 31))) != 0)
    for (auto* c : go->GetComponents<BoxCollider2D>())
      if (c->enabled() && c->OverlapPoint(point)) out.push_back(c);
  for (std::size_t i = 0; i < go->childCount(); ++i) Collect(go->child(i), point, mask, out);
}

}  // namespace

bool BoxCollider2D::OverlapPoint(Vector2 point) const {
  const Vector3 p = transform().position();
  const Vector3 s = transform().lossyScale();
  const float hw = size.x * (s.x < 0 ? -s.x : s.x) / 2, hh = size.y * (s.y < 0 ? -s.y : s.y) / 2;
  // The offset is not scaled, unlike the size: position 10, offset 2, size 1 and scale 3 give a
  // centre of 12 and a half width of 1.5.
  const float cx = p.x + offset.x, cy = p.y + offset.y;
  return point.x >= cx - hw && point.x <= cx + hw && point.y >= cy - hh && point.y <= cy + hh;
}

std::vector<BoxCollider2D*> PointQuery::OverlapPointAll(Vector2 point, int layerMask) {
  std::vector<BoxCollider2D*> out;
  for (Scene* s : Engine::Get().scenes.LoadedScenes()) {
    if (!s) continue;
    for (std::size_t i = 0; i < s->roots().size(); ++i) Collect(s->roots()[i].get(), point, layerMask, out);
  }
  return out;
}

}  // namespace engine
