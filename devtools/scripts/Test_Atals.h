#pragma once
// A sprite atlas of the test scene, whose sprites are looked up by code name.
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/AssetTypes.h"
#include "engine/core/Component.h"

class Test_Atals : public engine::Component {
 public:
  std::string _Atlas;  // the atlas's asset path

  template <class V>
  void Visit(V& v) {
    v("_Atlas", _Atlas);
  }

  // The atlas sprite of that name, or null.
  std::shared_ptr<const engine::Sprite> GetSprite(std::string_view codeName) const;
};
