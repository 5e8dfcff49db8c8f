#pragma once
// The main screen's inventory button: opens "Inventory" (only while no popup is visible), shows a
// red dot while some inventory row is new (the wallet's "ShowNotice" asks it again), and receives
// the flying icons of items picked up in the town. Each flying-icon effect is keyed by its object's
// name without "Effect_" (the item's code name); an effect plays only while the button is shown,
// raising the button's canvas above the other controls, and each icon that lands bounces the
// button, whose delayed hide (1 s later) puts the canvas back and keeps the button shown only
// while the main controls are.
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "core/widgets/UI_Button.h"
#include "engine/core/HandleJson.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tween.h"

namespace engine::ui {
class Canvas;
}

class UI_Inventory : public UI_Button {
 public:
  static constexpr int kRestingOrder = 3;
  static constexpr int kAbsorbingOrder = 11;
  static constexpr float kHideDelay = 1.0f;

  engine::Handle<engine::GameObject> _ui_Notice;
  std::vector<engine::Handle<engine::ParticleSystem>> _attractedEffectList;

  template <class V>
  void Visit(V& v) {
    UI_Button::Visit(v);
    v("_ui_Notice", _ui_Notice);
    v("_attractedEffectList", _attractedEffectList);
  }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void CheckNotice();
  void TryShowPopup() override;
  void AttractedEffectShot(const std::string& key, engine::GameObject* target);
  // The operation "AttractedEffectShot": the key and the target (none: the touch position).
  void AttractedEffectShotPacked(std::tuple<std::string, engine::GameObject*> args) {
    AttractedEffectShot(std::get<0>(args), std::get<1>(args));
  }
  void EnableForAbsorption();
  void Bounce();

  bool HasEffect(const std::string& key) const { return _attractedEffectDic.count(key) > 0; }
  int SortingOrder() const;

 private:
  void RestartDelayedHide();

  std::map<std::string, engine::Handle<engine::ParticleSystem>, std::less<>> _attractedEffectDic;
  engine::tween::SequencePtr _bounceSeq;
  engine::tween::TweenPtr _disableTween;
  engine::Handle<engine::ui::Canvas> _canvas;
};
