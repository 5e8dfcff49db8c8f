#pragma once
// A two-state toy: a tap toggles it; _on shows exactly when on, _off exactly when off.
#include "engine/core/GameObject.h"
#include "engine/core/HandleJson.h"
#include "housing/furniture/Furniture_Basic.h"

class Furniture_EggBulb : public Furniture_Basic {
 public:
  engine::Handle<engine::GameObject> _on;
  engine::Handle<engine::GameObject> _off;

  template <class V>
  void Visit(V& v) {
    Furniture::Visit(v);
    v("_on", _on);
    v("_off", _off);
  }

  void Selected() override;
  bool IsOn() const { return _isOn; }

 private:
  bool _isOn = false;
};

// The camping car: the same two-state toy.
class Furniture_CampingCar : public Furniture_EggBulb {};
