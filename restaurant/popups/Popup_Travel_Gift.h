#pragma once
// The souvenir offer of the travel scene ("Travel_Gift"): the gift and the advert buttons open the
// reveal "Gacha" with the travel draw, whose close turns the souvenir button into the exit; the
// return button goes back to the town.
#include "core/popups/PopupLayout.h"

class Popup_Travel_Gift : public SystemPopup {
 public:
  Popup_Travel_Gift() : SystemPopup("Travel_Gift") {}

  void Travel_GetGift();
  void Travel_GetGift_Ads();
  void Travel_Return();

  static void Register();

 private:
  void OpenReveal();
};
