#pragma once
// "ResidentHousing": the housing popup's resident tab, the plot list; the list is made again each
// time it opens.
#include "core/popups/PopupLayout.h"
#include "core/popups/PopupBase.h"

class ResidentHousingBoxView;

class Popup_ResidentHousing : public SystemPopup {
 public:
  Popup_ResidentHousing() : SystemPopup("ResidentHousing") {}

  ResidentHousingBoxView* _boxView = nullptr;

  void OnEnable() override;
  // The plot list made again (a layout-page load changes the plots).
  void UpdateBox();
  static void Register();
};
