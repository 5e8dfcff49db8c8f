#pragma once
// The main screen's housing button: registers as UIManager::MainHousing. Enable shows it when no
// tutorial runs or the key Housing is active (IsActivated unchanged). A press (at most one finger,
// not while its animation plays; no tutorial test) plays the button sound, restarts the punch (its
// popup opens 0.175 s later) and moves the camera at once: during a tutorial to (0, 0, -10) at
// size 12; otherwise, when the camera is over the food market, to the nearest floor area, keeping
// the zoom. Its red dot (_ui_Notice) is set from outside: the furniture lookups' housing check and
// the wallet's "ShowNotice" when new furniture is gained.
#include "core/widgets/UI_Button.h"
#include "engine/core/GameObject.h"
#include "engine/core/HandleJson.h"

class UI_MainHousing : public UI_Button {
 public:
  static constexpr float kFocusSeconds = 0.5f;
  static constexpr float kTutorialFocusSize = 12.0f;

  engine::Handle<engine::GameObject> _ui_Notice;

  template <class V>
  void Visit(V& v) {
    UI_Button::Visit(v);
    v("_ui_Notice", _ui_Notice);
  }

  void Awake() override;
  void Enable() override;
  void TryShowPopup() override;
  void FocusCameraPosition();
  // The press punch once (no popup), then Disable.
  void GainEffect();
  void SetNotice(bool shown);
  void ShowNotice() { SetNotice(true); }
};
