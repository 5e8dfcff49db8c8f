/*
 * Asks before the marked furniture is returned. A yes goes to the delete-mode popup, looked up by
 * name when tapped, and closes both popups; a no closes only this one and leaves the marks.
 */
#include "housing/deletemode/Popup_DeleteFurnitureConfirm.h"

#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "engine/core/GameObject.h"
#include "housing/deletemode/Popup_DeleteMode.h"

void Popup_DeleteFurnitureConfirm::OnConfirm() {
  // Ignores a tap that comes once the popup is closing; OnEnable clears the flag for the next
  // opening.
  if (_isHide) return;
  if (auto* deleteMode = Managers::UI().PopupInstance<Popup_DeleteMode>("Popup_DeleteMode")) {
    // Delete must come before Hide, because closing delete mode unmarks what is left and there
    // would be nothing to return.
    deleteMode->Delete();
    deleteMode->Hide();
  }
  Hide();
}

void Popup_DeleteFurnitureConfirm::OnHide() {
  if (_isHide) return;
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  Hide();
}

void Popup_DeleteFurnitureConfirm::Register() {
  PopupFacility::RegisterFactory("Popup_DeleteFurnitureConfirm", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("DeleteFurnitureConfirm", {800, 500});
    engine::GameObject* root = layout.root.get();
    root->AddComponent<Popup_DeleteFurnitureConfirm>();
    AddCodeLabel(layout.container, "Txt_Ask", {0, 80}, {700, 200}, "Housing_DeleteFurniture");
    AddButton(layout.container, "Btn_Confirm", {-180, -170}, "Confirm",
              OnPopup(root, &Popup_DeleteFurnitureConfirm::OnConfirm));
    AddButton(layout.container, "Btn_Cancel", {180, -170}, "Cancel",
              OnPopup(root, &Popup_DeleteFurnitureConfirm::OnHide));
    // Moves ownership out of the layout; the object itself stays put, so the pointer given to the
    // buttons remains good.
    return std::move(layout.root);
  });
}
