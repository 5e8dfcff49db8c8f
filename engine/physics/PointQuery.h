#pragma once
// Point queries on named layers: which colliders of the loaded scenes overlap a world point.
// A collider counts while its component is enabled and its object active; it answers for the
// object's layer.
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace engine {

// An axis-aligned box around the object's position plus offset.
class BoxCollider2D : public Component {
 public:
  Vector2 offset;
  Vector2 size{1, 1};

  template <class V>
  void Visit(V& v) {
    v("offset", offset);
    v("size", size);
  }
  // Edges included.
  bool OverlapPoint(Vector2 point) const;
};

class PointQuery {
 public:
  // Every collider on the layers of mask overlapping the point, in scene order (depth first).
  static std::vector<BoxCollider2D*> OverlapPointAll(Vector2 point, int layerMask);
};

}  // namespace engine
