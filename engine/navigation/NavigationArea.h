#pragma once
// A piece of walkable (or blocked) ground for the navigation surfaces: rectangles and polygons
// in the object's space (offset by its world position, scaled by its world scale; rotation is
// not applied). Blocked pieces are cut out of every walkable piece, whatever their order.
// Surfaces read the areas when they build; changing an area takes effect at the next build.
#include <vector>

#include "engine/camera/Rect.h"
#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/navigation/NavigationGrid.h"

namespace engine {

class NavigationArea : public Component {
 public:
  bool walkable = true;
  std::vector<Rect> rects;                     // lower-left corner and size
  std::vector<std::vector<Vector2>> polygons;  // three points or more, either winding

  template <class V>
  void Visit(V& v) {
    v("walkable", walkable);
    v("rects", rects);
    v("polygons", polygons);
  }

  // Adds this area's shapes, in world space, to the walkable or blocked lists.
  void CollectShapes(NavigationShapes& shapes) const;
};

}  // namespace engine
