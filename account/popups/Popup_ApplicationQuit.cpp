/*
 * Builds the quit confirmation in code, with one button that ends the application at once and one
 * that goes through the inherited OnHide.
 */
#include "account/popups/Popup_ApplicationQuit.h"

#include "core/popups/PopupFacility.h"
#include "engine/host/Application.h"

void Popup_ApplicationQuit::Quit() { engine::Application::Quit(); }

void Popup_ApplicationQuit::Register() {
  PopupFacility::RegisterFactory("Popup_ApplicationQuit", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("ApplicationQuit", {700, 420});
    layout.root->AddComponent<Popup_ApplicationQuit>();
    AddCodeLabel(layout.container, "Txt_Content", {0, 80}, {600, 160}, "ApplicationQuit_Content");
    AddButton(layout.container, "Btn_Quit", {-150, -120}, "Quit", OnPopup(layout.root.get(), &Popup_ApplicationQuit::Quit));
    AddButton(layout.container, "Btn_Close", {150, -120}, "Cancel",
              OnPopup(layout.root.get(), &Popup_ApplicationQuit::OnHide));
    // A member of a local object is not moved implicitly on return, so root has to be moved out by
    // hand.
    return std::move(layout.root);
  });
}
