#pragma once
// The main screen's shop button: it registers as UIManager::Shop and a press opens its popup
// ("Shop") unless a tutorial runs that does not admit an untagged touch.
#include "core/widgets/UI_Button.h"

class UI_Shop : public UI_Button {
 public:
  void Awake() override;
  void OnPress() { TryShowPopup(); }
};
