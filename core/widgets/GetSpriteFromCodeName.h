#pragma once
// Shows the sprite whose name is a code, from the sprite atlases of the resource loader.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"

class GetSpriteFromCodeName : public engine::Component {
 public:
  // The layer whose objects load their sprite but stay invisible.
  static constexpr int kHiddenObstacleLayer = 17;

  void Awake() override;
  void Start() override;
  void GetSprite();
  template <class V>
  void Visit(V& v) {
    v("_image", _image);
    v("_codeName", _codeName);
  }

  engine::Handle<engine::ui::Image> _image;
  std::string _codeName;
  engine::Handle<engine::SpriteRenderer> _renderer;
};
