#pragma once
// A booth with an acorn: a tap toggles it; the booth sprite (when set) becomes _on or _off, and the
// acorn animator (when set) shows and plays "Play" when switched on and hides when switched off.
#include <memory>

#include "engine/animation/Animator.h"
#include "engine/assets/AssetTypes.h"
#include "engine/core/HandleJson.h"
#include "engine/render/SpriteRenderer.h"
#include "housing/furniture/Furniture_Basic.h"

class Furniture_ToggleAnimation : public Furniture_Basic {
 public:
  engine::Handle<engine::Animator> _acornAnim;
  engine::Handle<engine::SpriteRenderer> _boothRenderer;
  std::shared_ptr<const engine::Sprite> _on;
  std::shared_ptr<const engine::Sprite> _off;

  template <class V>
  void Visit(V& v) {
    Furniture::Visit(v);
    v("_acornAnim", _acornAnim);
    v("_boothRenderer", _boothRenderer);
    v("_on", _on);
    v("_off", _off);
  }

  void Selected() override;
  bool IsOn() const { return _isOn; }

 private:
  bool _isOn = false;
};
