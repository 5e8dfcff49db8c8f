#pragma once
// A torch: its light follows night and day while enabled and comes on after its drop-in at night;
// a tap toggles it and shows the light only when switched on at night.
#include "engine/core/GameObject.h"
#include "engine/core/HandleJson.h"
#include "housing/furniture/Furniture_Basic.h"

class Furniture_TorchLight : public Furniture_Basic {
 public:
  engine::Handle<engine::GameObject> _light;

  template <class V>
  void Visit(V& v) {
    Furniture::Visit(v);
    v("_light", _light);
  }

  void OnEnable() override;
  void OnDisable() override;
  void SpawnTween(std::function<void()> action) override;
  void Selected() override;
  virtual void LightOn();
  virtual void LightOff();
  bool IsOn() const { return _isOn; }

 protected:
  void ShowLight(bool shown);
  bool _isOn = false;
};
