#pragma once
// The house popup's toggle in a resident's house scene: shows "ResidentHouse" when the scene
// starts (the camera moves to the side, the exit button hides) and toggles it on its button.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/HandleJson.h"

class Popup_ResidentHouse;

class UI_ResidentHousePopupONOFF : public engine::Component {
 public:
  static constexpr float kCameraSeconds = 0.3f;

  engine::Handle<engine::GameObject> _exitBtn;
  bool _isOn = false;

  template <class V>
  void Visit(V& v) {
    v("_exitBtn", _exitBtn);
  }

  void Start() override;
  void ShowPopup();
  void HidePopup();
  void Toggle();
  // The toggle button.
  void OnSeleted();

 private:
  Popup_ResidentHouse* Popup();
  engine::Handle<Popup_ResidentHouse> _popup;
};
