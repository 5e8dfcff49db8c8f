#pragma once
// A toy frog: a tap plays its croak, restarts its animator in "Play", then punches and selects it
// without the button sound.
#include "core/Sound.h"
#include "engine/animation/Animator.h"
#include "engine/core/HandleJson.h"
#include "housing/furniture/Furniture_Basic.h"

class Furniture_ToyFrog : public Furniture_Basic {
 public:
  Sound _frogSfx = Sound::Effect_Button;
  engine::Handle<engine::Animator> _animator;

  template <class V>
  void Visit(V& v) {
    Furniture::Visit(v);
    v("_frogSfx", _frogSfx);
    v("_animator", _animator);
  }

  void Selected() override;
};
