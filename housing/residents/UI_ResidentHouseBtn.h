#pragma once
// The main screen's enter button of a resident's house: shown over the tapped plot and raised 4
// units in 0.2 s; its tap enters the plot's house. Each showing restarts the auto-hide timer: 3 s
// of unscaled time, then DisableButton (which a running tutorial keeps from hiding it). It
// registers as UIManager::ResidentHouseBtn when created; _btn is the face shown and hidden.
#include "core/widgets/UI_Button.h"
#include "engine/core/HandleJson.h"
#include "engine/tween/Tween.h"

class Furniture_ResidentArea;

class UI_ResidentHouseBtn : public UI_Button {
 public:
  static constexpr float kRise = 4;
  static constexpr float kRiseSeconds = 0.2f;
  static constexpr float kAutoHideSeconds = 3.0f;

  engine::Handle<engine::GameObject> _btn;

  template <class V>
  void Visit(V& v) {
    UI_Button::Visit(v);
    v("_btn", _btn);
  }

  void Awake() override;
  void OnDestroy() override;
  void EnableButton(Furniture_ResidentArea* area);
  void OnSelected();
  // Hides the face, unless a tutorial runs.
  void DisableButton();
  Furniture_ResidentArea* Area() const { return _residentArea.Get(); }
  bool IsShown() const;

 private:
  engine::Handle<Furniture_ResidentArea> _residentArea;
  engine::tween::TweenPtr _move;
  engine::tween::TweenPtr _disableTween;
};
