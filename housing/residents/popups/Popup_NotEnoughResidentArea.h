#pragma once
// "NotEnoughResidentArea": no empty plot for an accepted applicant; its button leads to the
// housing popup's resident tab.
#include "core/popups/PopupLayout.h"
#include "core/popups/PopupBase.h"

class Popup_NotEnoughResidentArea : public SystemPopup {
 public:
  Popup_NotEnoughResidentArea() : SystemPopup("NotEnoughResidentArea") {}

  void MoveToHousingPopup();
  static void Register();
};
