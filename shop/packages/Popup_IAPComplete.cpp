/*
 * Builds the notice shown once a package is obtained and handles its move to the mailbox. Both
 * buttons are bound to the popup on the root object, which is why that component is added before
 * them.
 */
#include "shop/packages/Popup_IAPComplete.h"

#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "engine/core/ComponentRegistry.h"

void Popup_IAPComplete::OnMove() {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  UIManager& ui = Managers::UI();
  // Closing comes first; in the reverse order the mailbox would be closed along with the rest.
  ui.ForcedHideAllPopup();
  ui.ShowPopup("Mailbox");
}

void Popup_IAPComplete::Register() {
  engine::ComponentRegistry::Register<Popup_IAPComplete>("Popup_IAPComplete");
  PopupFacility::RegisterFactory("Popup_IAPComplete", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup(kName, {800, 600});
    engine::GameObject* root = layout.root.get();
    root->AddComponent<Popup_IAPComplete>();
    engine::GameObject* c = layout.container;
    AddCodeLabel(c, "Txt_Title", {0, 220}, {700, 80}, "IAPComplete_Title");
    AddCodeLabel(c, "Txt_Content", {0, 40}, {700, 200}, "IAPComplete_Content");
    AddButton(c, "Btn_Move", {0, -200}, "Move", OnPopup(root, &Popup_IAPComplete::OnMove));
    AddButton(c, "Btn_Close", {360, 260}, "Close", OnPopup(root, &Popup_IAPComplete::OnHide));
    // The raw root and container pointers stay valid, as only ownership of the object moves to the
    // caller.
    return std::move(layout.root);
  });
}
