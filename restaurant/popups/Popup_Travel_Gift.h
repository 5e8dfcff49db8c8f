#pragma once
// The souvenir offer of the travel scene ("Travel_Gift"): the gift and the advert buttons open the
// reveal "Gacha" with the travel draw, whose close turns the souvenir button into the exit; the
// return button goes back to the town. Closed before either (its close button, the back key), it
// shows the souvenir button again.
#include "core/popups/PopupLayout.h"

class Popup_Travel_Gift : public SystemPopup {
 public:
  Popup_Travel_Gift() : SystemPopup("Travel_Gift") {}

  void Travel_GetGift();
  void Travel_GetGift_Ads();
  void Travel_Return();

  void OnEnable() override;

  static void Register();

 protected:
  void OnHideEffects() override;

 private:
  void OpenReveal();
  // A gift or the way home was chosen: the close leaves the souvenir button as that road sets it.
  bool _leaving = false;
};
