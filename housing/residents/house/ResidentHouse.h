#pragma once
// A resident's house in its house scene: the furniture pieces under _furnitureParent, the walls
// and the finished floor. Once the furniture mission is complete the walls take the finished
// wallpaper and the floor shows.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/HandleJson.h"
#include "engine/render/SpriteRenderer.h"

class ResidentHouse : public engine::Component {
 public:
  engine::Handle<engine::GameObject> _furnitureParent;
  std::vector<engine::Handle<engine::SpriteRenderer>> _wallRenderers;
  std::string _wallPaperName;
  engine::Handle<engine::GameObject> _flat;

  template <class V>
  void Visit(V& v) {
    v("_furnitureParent", _furnitureParent);
    v("_wallRenderers", _wallRenderers);
    v("_wallPaperName", _wallPaperName);
    v("_flat", _flat);
  }

  // Every wall sprite becomes the finished wallpaper.
  void SetWallpaper();
  // Shows the finished floor.
  void SetFloor();
  // Layout maintenance (the game never calls it): every piece under _furnitureParent is made again
  // from its furniture's template ("GameObject/Furniture/<family>/<name>"), as a house piece, with
  // its name, place among the pieces, local position and scale; a piece whose template is missing
  // stays as it is.
  void UpdateFurniture();
};
