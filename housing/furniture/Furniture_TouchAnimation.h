#pragma once
// A tap punches and selects the furniture, then every animator plays _animationName; a
// tricoloured bulb instead toggles and sets every animator's flag "IsOn".
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/HandleJson.h"
#include "housing/furniture/Furniture_Basic.h"

class Furniture_TouchAnimation : public Furniture_Basic {
 public:
  std::string _animationName;
  std::vector<engine::Handle<engine::Animator>> _animators;

  template <class V>
  void Visit(V& v) {
    Furniture::Visit(v);
    v("_animationName", _animationName);
    v("_animators", _animators);
  }

  void Selected() override;
};

class Furniture_Tricoloredbulb : public Furniture_Basic {
 public:
  std::vector<engine::Handle<engine::Animator>> _animators;

  template <class V>
  void Visit(V& v) {
    Furniture::Visit(v);
    v("_animators", _animators);
  }

  void Selected() override;
  bool IsOn() const { return _isOn; }

 private:
  bool _isOn = false;
};
