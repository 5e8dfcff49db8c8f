#pragma once
// The terms-of-use popup ("TermsofUse") shown before the first sign-in. Agreeing needs the terms
// and the privacy toggles; the night-notification toggle is optional. Agreeing (the agree button
// or the back key) stores "NightNotification" and "TermsofUse" and goes on with the version check.
#include <string>
#include <vector>

#include "core/popups/PopupLayout.h"
#include "engine/core/HandleJson.h"

namespace engine::ui {
class Button;
class Toggle;
}

class Popup_TermsofUse : public SystemPopup {
 public:
  Popup_TermsofUse() : SystemPopup("TermsofUse") {}

  engine::Handle<engine::ui::Toggle> _isTerms;
  engine::Handle<engine::ui::Toggle> _isPrivacy;
  engine::Handle<engine::ui::Toggle> _isNight;
  engine::Handle<engine::ui::Button> _btnAgree;
  // 0: the disabled look, 1: the enabled look.
  std::vector<std::string> _btnSprites{"Btn_Agree_Off", "Btn_Agree_On"};

  void OnEnable() override;
  void CheckedToggle();
  void OnView_Terms();
  void OnView_Privacy();
  void OnAllAgree();
  // Agrees, when the agree button is enabled and the popup is not already closing.
  void Hide() override;
  void ForcedHide() override;

  bool CanAgree() const;
  static void Register();
};
