#pragma once
// A street lantern: at night (eNightModed) its 2D light shines and it shows its lit sprite, by day
// (eDayModed) the light is off and it shows the unlit one. It sets no state of its own at start.
#include <memory>

#include "engine/assets/AssetTypes.h"
#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"
#include "engine/render/Light2D.h"
#include "engine/render/SpriteRenderer.h"

class Lantern : public engine::Component {
 public:
  std::shared_ptr<const engine::Sprite> _on;
  std::shared_ptr<const engine::Sprite> _off;
  engine::Handle<engine::SpriteRenderer> _renderer;
  engine::Handle<engine::Light2D> _light2D;

  template <class V>
  void Visit(V& v) {
    v("_on", _on);
    v("_off", _off);
  }

  // Takes its light and renderer (on its object or below) and follows night and day.
  void Awake() override;
  void OnDestroy() override;
  void LightOn();
  void LightOff();
};
