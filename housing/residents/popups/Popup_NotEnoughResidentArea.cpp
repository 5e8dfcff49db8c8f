/*
 * Tells the player that a plot is lacking and offers the way to get one. Register stores a factory
 * that builds the message with two buttons: one runs MoveToHousingPopup, the other just hides the
 * popup.
 */
#include "housing/residents/popups/Popup_NotEnoughResidentArea.h"

#include <string>

#include "core/popups/PopupLayout.h"
#include "engine/ui/Selectable.h"
#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "housing/popups/Popup_Housing.h"

void Popup_NotEnoughResidentArea::MoveToHousingPopup() {
  if (_isHide) return;
  UIManager& ui = Managers::UI();
  // Hiding has to come first: called after the show, HideAllPopup could take the housing popup
  // down as well. The category is picked in the callback, on the popup it is handed.
  ui.HideAllPopup();
  ui.ShowPopupThen<Popup_Housing>(
      "MainHousing", [](Popup_Housing& housing) { housing.SelectCategory(std::string("ResidentHousing"), false); });
}

void Popup_NotEnoughResidentArea::Register() {
  PopupFacility::RegisterFactory("Popup_NotEnoughResidentArea", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("NotEnoughResidentArea", {800, 500});
    layout.root->AddComponent<Popup_NotEnoughResidentArea>();
    AddCodeLabel(layout.container, "Txt_Message", {0, 80}, {700, 160}, "NotEnoughResidentArea");
    AddButton(layout.container, "Btn_MoveToHousing", {150, -160}, "Button_OK",
              OnPopup(layout.root.get(), &Popup_NotEnoughResidentArea::MoveToHousingPopup));
    AddButton(layout.container, "Btn_Close", {-150, -160}, "Close",
              OnPopup(layout.root.get(), &Popup_NotEnoughResidentArea::Hide));
    return std::move(layout.root);
  });
}
