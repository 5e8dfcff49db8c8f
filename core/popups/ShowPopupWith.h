#pragma once
// Opens a popup by name and hands it its Init arguments once it is up (SendPopupInit: the popup
// registers the operation "Init" taking std::tuple<A...>, so pass the argument types it takes,
// such as std::string rather than a literal).
#include <string>

#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "core/popups/StandInPopup.h"

template <class... A>
void ShowPopupWith(std::string name, A... args) {
  if (!Managers::Instance()) return;
  Managers::UI().ShowPopup(name, [name, args...] {
    if (!Managers::Instance()) return;
    SendPopupInit(Managers::UI().Popups().Instance("Popup_" + name), args...);
  });
}
