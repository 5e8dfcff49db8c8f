/*
 * Places box, circle and polygon shapes in the world and tests points against them. Constructing a
 * collider numbers it and registers it with Physics2D, whose queries later call the OverlapPoint
 * overrides. Each override works out its world shape afresh from WorldCenter and WorldScale, so a
 * moved or rescaled object needs no update call.
 */
#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Physics2D.h"

namespace engine {

namespace {
unsigned long long g_nextCreationIndex = 0;
}

// Register runs before the derived part exists, so it may keep the pointer but must not call
// OverlapPoint yet.
Collider2D::Collider2D() : creationIndex_(++g_nextCreationIndex) { Physics2D::Register(this); }

Vector2 Collider2D::WorldScale() const {
  const Vector3 s = gameObject() ? gameObject()->transform().lossyScale() : Vector3::One();
  return {s.x, s.y};
}

Vector2 Collider2D::WorldCenter() const {
  const Vector3 p = gameObject() ? gameObject()->transform().position() : Vector3::Zero();
  const Vector2 s = WorldScale();
  // The offset scales too: position 10, offset 2 and scale 3 give 16.
  return {p.x + offset.x * s.x, p.y + offset.y * s.y};
}

bool BoxCollider2D::OverlapPoint(Vector2 point) const {
  const Vector2 c = WorldCenter();
  const Vector2 s = WorldScale();
  // Without fabs a mirrored object (negative scale) would get a negative half extent and contain
  // no point.
  const float hx = std::fabs(size.x * s.x) * 0.5f;
  const float hy = std::fabs(size.y * s.y) * 0.5f;
  return std::fabs(point.x - c.x) <= hx && std::fabs(point.y - c.y) <= hy;
}

bool CircleCollider2D::OverlapPoint(Vector2 point) const {
  const Vector2 c = WorldCenter();
  const Vector2 s = WorldScale();
  const float r = radius * std::max(std::fabs(s.x), std::fabs(s.y));
  const float dx = point.x - c.x, dy = point.y - c.y;
  return dx * dx + dy * dy <= r * r;
}

bool PolygonCollider2D::OverlapPoint(Vector2 point) const {
  const std::size_t n = points.size();
  if (n < 3) return false;
  const Vector2 c = WorldCenter();
  const Vector2 s = WorldScale();
  auto corner = [&](std::size_t i) { return Vector2{c.x + points[i].x * s.x, c.y + points[i].y * s.y}; };
  bool inside = false;
  // j trails i and starts at the last corner, so the closing edge is tested too.
  for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
    const Vector2 a = corner(i), b = corner(j);
    // A point on an edge counts as inside.
    const float cross = (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x);
    // The cross product is near zero along the whole infinite line; the bounds limit the match to
    // the segment.
    if (std::fabs(cross) <= 1e-5f && point.x >= std::min(a.x, b.x) - 1e-5f && point.x <= std::max(a.x, b.x) + 1e-5f &&
        point.y >= std::min(a.y, b.y) - 1e-5f && point.y <= std::max(a.y, b.y) + 1e-5f)
      return true;
    // Comparing with > on both ends counts a shared corner once and skips horizontal edges, so the
    // division never sees a zero height.
    if ((a.y > point.y) != (b.y > point.y) && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x)
      inside = !inside;
  }
  return inside;
}

}  // namespace engine
