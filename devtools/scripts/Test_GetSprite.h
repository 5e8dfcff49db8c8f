#pragma once
// When it starts: finds the scene's Test_Atals and puts the sprite _codeName on _image, or on
// _renderer when there is no image.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"

#include "devtools/scripts/Test_Atals.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"

class Test_GetSprite : public engine::Component {
 public:
  engine::Handle<Test_Atals> _atlas;
  std::string _codeName;
  engine::Handle<engine::ui::Image> _image;
  engine::Handle<engine::SpriteRenderer> _renderer;

  template <class V>
  void Visit(V& v) {
    v("_codeName", _codeName);
    v("_image", _image);
    v("_renderer", _renderer);
  }

  void Start() override;
};
