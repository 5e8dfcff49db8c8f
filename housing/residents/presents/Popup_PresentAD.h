#pragma once
// "PresentAD": asks for the refill advert of "Present"; a watched advert gives the open present
// popup its three presents again and closes.
#include "core/popups/PopupLayout.h"

class Popup_Present;

class Popup_PresentAD : public SystemPopup {
 public:
  static constexpr const char* kCurrency = "Present";

  Popup_PresentAD() : SystemPopup("PresentAD") {}

  // The present popup the advert refills, the open one when this opens.
  engine::Handle<Popup_Present> _popup;

  void OnEnable() override;
  // The advert button.
  void ShowAD();
  void CompleteAD();

  static void Register();
};
