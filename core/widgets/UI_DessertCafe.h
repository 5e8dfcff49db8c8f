#pragma once
// The dessert cafe's enter button, shown over the cafe when its host is tapped.
//
// - EnableButton shows the enterable face and restarts the auto-hide timer (3 s of unscaled time,
//   then DisableButton); while the tutorial holds EnterToDessertCafe there is no timer and, 0.2 s
//   later, the touch guide points at the face. DisableButton hides both faces.
// - Enter (the face's touch; once until the transition's midpoint) hides the faces and goes in:
//   ShowDessertCafePopup focuses the camera on the face (0.3 s, zoom kept), reports
//   "Open_Dessert_Store" and, behind the ink transition, opens "DessertCafe" on its panel "Normal".
// - It does not follow the main-screen controls' show and hide events; with _isMain set it
//   registers as UIManager::DessertCafeBtn. The host calls it by the operations "EnableButton" and
//   "DisableButton".
#include "core/widgets/UI_Button.h"
#include "engine/core/GameObject.h"
#include "engine/core/HandleJson.h"
#include "engine/tween/Tween.h"

class UI_DessertCafe : public UI_Button {
 public:
  static constexpr float kAutoHideSeconds = 3.0f;
  static constexpr float kGuideDelaySeconds = 0.2f;
  static constexpr float kFocusSeconds = 0.3f;

  engine::Handle<engine::GameObject> _enterableBtn;
  engine::Handle<engine::GameObject> _lockedBtn;

  template <class V>
  void Visit(V& v) {
    UI_Button::Visit(v);
    v("_enterableBtn", _enterableBtn);
    v("_lockedBtn", _lockedBtn);
  }

  void Awake() override;
  void OnDestroy() override;

  void EnableButton();
  void DisableButton();
  void Enter();
  void ShowDessertCafePopup();

  bool IsClicked() const { return _isClicked; }
  bool IsAutoHideRunning() const { return _disableTween && _disableTween->IsPlaying(); }

 private:
  engine::tween::TweenPtr _disableTween;
  bool _isClicked = false;
};
