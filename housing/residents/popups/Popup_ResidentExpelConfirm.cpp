/*
 * Asks for a last confirmation before a resident is sent away. Confirm hands the work to the
 * dialog manager's Expel and then closes; cancel and the back key reach the same Hide.
 */
#include "housing/residents/popups/Popup_ResidentExpelConfirm.h"

#include "core/popups/PopupLayout.h"
#include "engine/ui/Selectable.h"
#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/popups/PopupFacility.h"
#include "world/DialogManager.h"

void Popup_ResidentExpelConfirm::Confirm() {
  // A press that arrives once the popup is hidden is dropped, so Expel is not called a second
  // time.
  if (_isHide) return;
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  Managers::Dialog().Expel();
  Hide();
}

void Popup_ResidentExpelConfirm::Hide() {
  // The check stands before the sound, so hiding an already hidden popup stays silent.
  if (_isHide) return;
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  PopupBase::Hide();
}

void Popup_ResidentExpelConfirm::Register() {
  PopupFacility::RegisterFactory("Popup_ResidentExpelConfirm", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("ResidentExpelConfirm", {800, 500});
    layout.root->AddComponent<Popup_ResidentExpelConfirm>();
    AddCodeLabel(layout.container, "Txt_Message", {0, 80}, {700, 160}, "ResidentExpel_Message");
    AddButton(layout.container, "Btn_Confirm", {150, -160}, "Button_OK",
              OnPopup(layout.root.get(), &Popup_ResidentExpelConfirm::Confirm));
    AddButton(layout.container, "Btn_Cancle", {-150, -160}, "Cancel",
              OnPopup(layout.root.get(), &Popup_ResidentExpelConfirm::Cancle));
    return std::move(layout.root);
  });
}
