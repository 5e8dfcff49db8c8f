#pragma once
// The device-change guide ("GuideDeviceChange"), shown once after the tutorial. Its confirm button
// becomes usable 3 s after it opens; closing it starts the offline reward. The back key does
// nothing.
#include "core/popups/PopupLayout.h"
#include "engine/core/HandleJson.h"

namespace engine::ui {
class Button;
}

class Popup_GuideDeviceChange : public SystemPopup {
 public:
  Popup_GuideDeviceChange() : SystemPopup("GuideDeviceChange") {}

  static constexpr float kConfirmDelay = 3.0f;

  engine::Handle<engine::ui::Button> _confirmBtn;

  void Awake() override;
  void OnEnable() override;
  // The confirm button: the button sound, then close.
  void OnHide() override;

  static void Register();

 protected:
  void OnHideEffects() override;
};
