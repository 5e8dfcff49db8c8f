#pragma once
// 2D colliders for point queries (no simulation): a box, a circle or a polygon on its object's
// layer, placed by the object's world position and scale (rotation is not modelled). A collider
// takes part in queries while it is enabled and its object is active in the hierarchy.
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace engine {

class Collider2D : public Component {
 public:
  Collider2D();
  Vector2 offset{};

  // Whether the world point lies inside (edges count as inside).
  virtual bool OverlapPoint(Vector2 point) const = 0;
  // The order of creation among all colliders (queries answer in this order).
  unsigned long long creationIndex() const { return creationIndex_; }
  // The collider's centre in world space.
  Vector2 WorldCenter() const;

 protected:
  Vector2 WorldScale() const;

 private:
  unsigned long long creationIndex_ = 0;
};

class BoxCollider2D : public Collider2D {
 public:
  Vector2 size{1, 1};
  bool OverlapPoint(Vector2 point) const override;
  template <class V>
  void Visit(V& v) {
    v("offset", offset);
    v("size", size);
  }
};

class CircleCollider2D : public Collider2D {
 public:
  float radius = 0.5f;
  // The radius grows with the larger of the two scales.
  bool OverlapPoint(Vector2 point) const override;
  template <class V>
  void Visit(V& v) {
    v("offset", offset);
    v("radius", radius);
  }
};

class PolygonCollider2D : public Collider2D {
 public:
  // Corners in local space, in order around the shape.
  std::vector<Vector2> points;
  bool OverlapPoint(Vector2 point) const override;
  template <class V>
  void Visit(V& v) {
    v("offset", offset);
    v("points", points);
  }
};

}  // namespace engine
