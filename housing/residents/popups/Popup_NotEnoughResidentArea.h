#pragma once
// "NotEnoughResidentArea": no empty plot for an accepted applicant; its button leads to the
// housing popup's resident tab.
#include "core/popups/PopupBase.h"

class Popup_NotEnoughResidentArea : public PopupBase {
 public:
  Popup_NotEnoughResidentArea() : PopupBase("NotEnoughResidentArea") {}

  void MoveToHousingPopup();
  static void Register();
};
