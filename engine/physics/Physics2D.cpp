/*
 * Answers point queries by walking a registry of handles that colliders join on construction. A
 * query drops empty handles, filters by object state and layer, then runs the shape test; the
 * callback's result decides whether the walk goes on.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

namespace engine {

namespace {

// Every collider ever made, in creation order; entries of destroyed colliders are dropped on the
// next query.
std::vector<Handle<Collider2D>>& Registry() {
  static std::vector<Handle<Collider2D>> colliders;
  return colliders;
}

bool Queryable(const Collider2D& c, int layerMask) {
  const GameObject* go = c.gameObject();
  if (!go || !go->activeInHierarchy() || !c.enabled() || c.IsDestroyRequested()) return false;
  const int layer = go->layer();
  // The range check keeps the shift defined, and the unsigned types let layer 31 use the top bit.
  // A mask of -1 has all 32 bits set.
  return layer >= 0 && layer < 32 && (static_cast<unsigned>(layerMask) & (1u << layer)) != 0;
}

template <class F>
void ForEachHit(Vector2 point, int layerMask, F&& f) {
  auto& all = Registry();
  // remove_if keeps the survivors in order, which the creation-order answers rely on.
  all.erase(std::remove_if(all.begin(), all.end(), [](const Handle<Collider2D>& h) { return !h; }), all.end());
  // f must not create colliders: Register would append to the vector being walked.
  for (const auto& h : all) {
    Collider2D* c = h.Get();
    if (c && Queryable(*c, layerMask) && c->OverlapPoint(point) && !f(c)) return;
  }
}

}  // namespace

void Physics2D::Register(Collider2D* collider) { Registry().emplace_back(collider); }

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
  Collider2D* found = nullptr;
  ForEachHit(point, layerMask, [&](Collider2D* c) {
    found = c;
    // False ends the walk at the first hit.
    return false;
  });
  return found;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask) {
  std::vector<Collider2D*> hits;
  ForEachHit(point, layerMask, [&](Collider2D* c) {
    hits.push_back(c);
    return true;
  });
  return hits;
}

}  // namespace engine
