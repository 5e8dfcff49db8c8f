#pragma once
// A stand-alone flying-icon emitter: on Shot a few icons fly from the place of a gain (an object,
// or the touch) to _target, and _punchTarget, when set, punches on each arrival. The emitter's
// arrival event calls Attracted. The members register themselves in UIManager while enabled.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tween.h"

namespace engine {
namespace ui {
class Canvas;
}
}  // namespace engine
struct CurrencyShot;

class AttractedEffect : public engine::Component {
 public:
  engine::Handle<engine::GameObject> _target;
  engine::Handle<engine::GameObject> _punchTarget;
  engine::Handle<engine::ParticleSystem> _attractedEffect;

  template <class V>
  void Visit(V& v) {
    v("_target", _target);
    v("_punchTarget", _punchTarget);
    v("_attractedEffect", _attractedEffect);
  }

  void Awake() override;
  void OnDestroy() override;

  // Icons for val: val / 10 whole (single precision, toward zero), 1 to 10.
  static int IconCount(int val);
  virtual void Shot(int val, engine::GameObject* target);
  virtual void Attracted();
  void Enable();
  void Disable();

  // The wallet's "Shot": the amount cut to an integer.
  void ShotMessage(CurrencyShot shot);
  const engine::tween::TweenPtr& iconAttractedTween() const { return _iconAttractedTween; }

 protected:
  engine::tween::TweenPtr _iconAttractedTween;
  engine::Handle<engine::ui::Canvas> _canvas;
};

// Members that take an icon sprite for the next shot.
class SpriteAttractedEffect : public AttractedEffect {
 public:
  // The flying icon becomes the icon-atlas sprite iconName.
  void SetSprite(const std::string& iconName);
};

class CatnipAttractedEffect : public AttractedEffect {
 public:
  void OnEnable() override;
};
class CoffeeBeansAttractedEffect : public AttractedEffect {
 public:
  void OnEnable() override;
};
// Registered only: nothing shoots it.
class ChurAttractedEffect : public AttractedEffect {
 public:
  void OnEnable() override;
};
class CustumeAttractedEffect : public SpriteAttractedEffect {
 public:
  void OnEnable() override;
};
class ProfileImageAttractedEffect : public SpriteAttractedEffect {
 public:
  void OnEnable() override;
};
// Shot by the merge screens; registers nowhere.
class EnergyAttractedEffect : public AttractedEffect {};
