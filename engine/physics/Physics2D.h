#pragma once
// Point queries over the live 2D colliders, answered in the colliders' creation order.
//   int mask = engine::LayerMask::GetMask({"PlacementAreaMask"});
//   if (engine::Collider2D* c = engine::Physics2D::OverlapPoint(p, mask)) c->gameObject();
#include <vector>

#include "engine/math/Vector.h"

namespace engine {

class Collider2D;

class Physics2D {
 public:
  static constexpr int kAllLayers = -1;
  // The first collider containing the point on a layer of the mask, or null.
  static Collider2D* OverlapPoint(Vector2 point, int layerMask = kAllLayers);
  // Every such collider, in creation order.
  static std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask = kAllLayers);

 private:
  friend class Collider2D;
  static void Register(Collider2D* collider);
};

}  // namespace engine
