/*
 * Copies an area's rectangles and polygons into the shared shape lists, moved and scaled to world
 * space. It appends only, so several areas can fill the same lists.
 */
#include "engine/navigation/NavigationArea.h"

#include "engine/core/GameObject.h"

namespace engine {

void NavigationArea::CollectShapes(NavigationShapes& shapes) const {
  const Vector3 position = gameObject()->transform().position();
  const Vector3 scale = gameObject()->transform().lossyScale();
  // Scale comes before the offset: (2, 1) with scale 3 at (10, 0) becomes (16, 3).
  auto toWorld = [&](Vector2 p) { return Vector2{position.x + p.x * scale.x, position.y + p.y * scale.y}; };
  auto& outRects = walkable ? shapes.walkableRects : shapes.blockedRects;
  auto& outPolygons = walkable ? shapes.walkablePolygons : shapes.blockedPolygons;
  for (const Rect& r : rects) {
    const Vector2 a = toWorld(r.min()), b = toWorld(r.max());
    outRects.push_back(Rect::FromCorners(a, b));
  }
  for (const auto& poly : polygons) {
    std::vector<Vector2> world;
    world.reserve(poly.size());
    for (Vector2 p : poly) world.push_back(toWorld(p));
    outPolygons.push_back(std::move(world));
  }
}

}  // namespace engine
