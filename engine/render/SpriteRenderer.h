#pragma once
// A world-space sprite: which sprite it shows, its colour, mirroring and sorting (nothing is
// drawn). The behaviour's enabled flag says whether it shows.
#include <memory>
#include <string>

#include "engine/assets/AssetTypes.h"
#include "engine/core/Component.h"
#include "engine/json/Json.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {

// An axis-aligned box: centre and half extents.
struct Bounds {
  Vector3 center{};
  Vector3 extents{};
  Vector3 min() const { return center - extents; }
  Vector3 max() const { return center + extents; }
};

class SpriteRenderer : public Component {
 public:
  std::shared_ptr<const Sprite> sprite;
  Color color = Color::White();
  int sortingOrder = 0;
  std::string sortingLayer = "Default";
  bool flipX = false;

  const std::string& spriteName() const {
    static const std::string kNone;
    return sprite ? sprite->name : kNone;
  }
  // The sprite's box in world space (the object's position and scale; mirrored by flipX); a
  // renderer without a sprite has an empty box at its position.
  Bounds bounds() const;

  template <class V>
  void Visit(V& v) {
    v("sprite", sprite);
    v("color", color);
    v("sortingOrder", sortingOrder);
    v("sortingLayer", sortingLayer);
    v("flipX", flipX);
  }
};

}  // namespace engine

// A sprite as a data field: "<atlas path>/<sprite name>" ("SpriteAtlas/UI/Grid/Range_Floor");
// null writes and reads as null.
namespace engine::json {
template <>
struct Traits<std::shared_ptr<const engine::Sprite>> {
  static void Read(In in, std::shared_ptr<const engine::Sprite>& sprite);
  static void Write(Out& out, const std::shared_ptr<const engine::Sprite>& sprite);
};
}  // namespace engine::json
