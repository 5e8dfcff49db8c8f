/*
 * Keeps the player on this popup by clearing the hideable flag in Awake, and offers two buttons
 * instead. The contact button opens another popup and does not ask this one to close; the quit
 * button marks the run as an error quit and ends it.
 */
#include "account/popups/Popup_CheckError_Data.h"

#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "core/popups/PopupHide.h"
#include "engine/host/Application.h"
#include "engine/ui/Text.h"

void Popup_CheckError_Data::Awake() {
  SystemPopup::Awake();
  if (PopupHide* hider = Hider()) hider->_isHideable = false;
}

void Popup_CheckError_Data::OnContact() { Managers::UI().ShowPopup("Contact"); }

void Popup_CheckError_Data::OnQuit() {
  // The flag has to be set before Quit, so that whatever quitting runs already finds it. Without a
  // Managers instance the application still quits.
  if (Managers* registry = Managers::Instance()) registry->isErrorQuit = true;
  engine::Application::Quit();
}

void Popup_CheckError_Data::Register() {
  PopupFacility::RegisterFactory("Popup_CheckError_Data", [] {
    popup_layout::PopupLayout layout = popup_layout::MakePopup("CheckError_Data");
    layout.root->AddComponent<Popup_CheckError_Data>();
    popup_layout::AddCodeLabel(layout.container, "Txt_Message", {0, 80}, {760, 300}, "CheckError_Data");
    popup_layout::AddButton(layout.container, "Btn_Contact", {-160, -220}, "Contact",
                           popup_layout::OnPopup(layout.root.get(), &Popup_CheckError_Data::OnContact));
    popup_layout::AddButton(layout.container, "Btn_Quit", {160, -220}, "Quit",
                           popup_layout::OnPopup(layout.root.get(), &Popup_CheckError_Data::OnQuit));
    return std::move(layout.root);
  });
}
