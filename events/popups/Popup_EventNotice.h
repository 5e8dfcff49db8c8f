#pragma once
// The plain event notice ("EventNotice") offered on the way back to the town while a token event
// runs; closing it goes on with the return popups. A forced close only closes.
#include "core/popups/PopupLayout.h"

class Popup_EventNotice : public SystemPopup {
 public:
  Popup_EventNotice() : SystemPopup("EventNotice") {}

  void OnHide() override;

  static void Register();
};
