#pragma once
// "RemodelingSkipTime": a rewarded advert ("Remodeling_SkipTimer") ends the remodel cool-down of
// the open panel, while a remodel is left today.
#include "core/popups/PopupLayout.h"

class Popup_RemodelingSkipTime : public SystemPopup {
 public:
  static constexpr const char* kPlacement = "Remodeling_SkipTimer";

  Popup_RemodelingSkipTime() : SystemPopup("RemodelingSkipTime") {}

  void OnViewAD();
  void CompleteAD();
  static void Register();
};
