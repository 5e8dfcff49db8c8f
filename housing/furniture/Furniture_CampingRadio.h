#pragma once
// A camping radio: a tap toggles it; when on it pulses (scale 1.085 and back every 0.25 s, without
// end, facing its flip) and shows _effectObj; when off the pulse rewinds to the start size.
#include "engine/core/GameObject.h"
#include "engine/core/HandleJson.h"
#include "engine/tween/Tween.h"
#include "housing/furniture/Furniture_Basic.h"

class Furniture_CampingRadio : public Furniture_Basic {
 public:
  engine::Handle<engine::GameObject> _effectObj;

  template <class V>
  void Visit(V& v) {
    Furniture::Visit(v);
    v("_effectObj", _effectObj);
  }

  void Awake() override;
  void OnDestroy() override;
  void Selected() override;
  bool IsOn() const { return _isOn; }

 private:
  void MakePulse(engine::Vector3 to);
  engine::tween::TweenPtr _scaleTween;
  bool _isOn = false;
};
