#pragma once
// The main screen's customise button: it registers as UIManager::Customizing, shows its badge
// exactly while the daily costume advert is available (the player row's CustomizeAdEnable), and a
// press with at most one finger on the screen plays the curtain transition, whose midpoint runs the
// base press (the punch, then its popup).
#include "core/widgets/UI_Button.h"
#include "engine/core/GameObject.h"
#include "engine/core/HandleJson.h"

class UI_Customize : public UI_Button {
 public:
  engine::Handle<engine::GameObject> _ui_Notice;

  template <class V>
  void Visit(V& v) {
    UI_Button::Visit(v);
    v("_ui_Notice", _ui_Notice);
  }

  void Awake() override;
  void Start() override;
  void CheckNotice();
  void TryShowPopup() override;
  void OnPress() { TryShowPopup(); }
};
