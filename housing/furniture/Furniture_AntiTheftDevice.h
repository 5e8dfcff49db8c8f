#pragma once
// An anti-theft device: from its start its animator flickers ("Flicker"); while enabled its light
// shows at night (also at once on enabling) and hides at daybreak; a tap punches and selects it.
// Its light component answers the flicker animation's events, switching a 2D light only at night.
#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/HandleJson.h"
#include "housing/furniture/Furniture_Basic.h"

class Furniture_AntiTheftDevice : public Furniture_Basic {
 public:
  engine::Handle<engine::Animator> _animator;
  engine::Handle<engine::GameObject> _light;

  template <class V>
  void Visit(V& v) {
    Furniture::Visit(v);
    v("_animator", _animator);
    v("_light", _light);
  }

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Selected() override { PunchAndSelect(); }
  void LightOn();
  void LightOff();
};

class Furniture_AntiTheftDeviceLight : public engine::Component {
 public:
  engine::Handle<engine::GameObject> _light;

  template <class V>
  void Visit(V& v) {
    v("_light", _light);
  }

  void LightOn();
  void LightOff();
};
