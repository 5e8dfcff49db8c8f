#pragma once
// The package-obtained popup "IAPComplete": a package's goods wait in the mailbox. Its move button
// closes every popup and opens the mailbox; its close button only closes it.
#include "core/popups/PopupLayout.h"

class Popup_IAPComplete : public SystemPopup {
 public:
  static constexpr const char* kName = "IAPComplete";

  Popup_IAPComplete() : SystemPopup(kName) {}

  void OnMove();

  static void Register();
};
