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
  if (Managers* registry = Managers::Instance()) registry->isErrorQuit = true;
  engine::Application::Quit();
}

void Popup_CheckError_Data::Register() {
  PopupFacility::RegisterFactory("Popup_CheckError_Data", [] {
    boot_popups::PopupLayout layout = boot_popups::MakePopup("CheckError_Data");
    layout.root->AddComponent<Popup_CheckError_Data>();
    boot_popups::AddCodeLabel(layout.container, "Txt_Message", {0, 80}, {760, 300}, "CheckError_Data");
    boot_popups::AddButton(layout.container, "Btn_Contact", {-160, -220}, "Contact",
                           boot_popups::OnPopup(layout.root.get(), &Popup_CheckError_Data::OnContact));
    boot_popups::AddButton(layout.container, "Btn_Quit", {160, -220}, "Quit",
                           boot_popups::OnPopup(layout.root.get(), &Popup_CheckError_Data::OnQuit));
    return std::move(layout.root);
  });
}
