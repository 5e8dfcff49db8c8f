#pragma once
// The offer to fetch a skin not owned from the shop ("CookwareSkinToMoveShop"): its go button
// closes every popup and, through an ink transition, opens "Shop" on its "CookwareSkin" tab.
#include "core/popups/PopupLayout.h"

class Popup_CookwareSkinToMoveShop : public SystemPopup {
 public:
  Popup_CookwareSkinToMoveShop() : SystemPopup("CookwareSkinToMoveShop") {}

  void MovoToShop();
  void ForcedHide() override;

  static void Register();
};
