#pragma once
// A lantern: lit (sprite _on, light shown) or dark (sprite _off, light hidden); it lights at
// nightfall and goes dark at daybreak while enabled, and lights after its drop-in at night. A tap
// toggles the sprite; the light shows only when switched on at night.
#include <memory>

#include "engine/assets/AssetTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/HandleJson.h"
#include "engine/render/SpriteRenderer.h"
#include "housing/furniture/Furniture_Basic.h"

class Furniture_Lantern : public Furniture_Basic {
 public:
  engine::Handle<engine::SpriteRenderer> _lanternRenderer;
  std::shared_ptr<const engine::Sprite> _on;
  std::shared_ptr<const engine::Sprite> _off;
  engine::Handle<engine::GameObject> _light;

  template <class V>
  void Visit(V& v) {
    Furniture::Visit(v);
    v("_lanternRenderer", _lanternRenderer);
    v("_on", _on);
    v("_off", _off);
    v("_light", _light);
  }

  void OnEnable() override;
  void OnDisable() override;
  void SpawnTween(std::function<void()> action) override;
  void Selected() override;
  void LightOn();
  void LightOff();
  bool IsOn() const { return _isOn; }

 private:
  void ShowLight(bool shown);
  bool _isOn = false;
};
