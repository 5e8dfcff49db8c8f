#pragma once
// A world-space sprite: which sprite it shows and its colour (nothing is drawn).
#include <memory>
#include <string>

#include "engine/assets/AssetTypes.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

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
  template <class V>
  void Visit(V& v) {
    v("color", color);
    v("sortingOrder", sortingOrder);
    v("sortingLayer", sortingLayer);
    v("flipX", flipX);
  }
};

}  // namespace engine
