/*
 * Builds the recipe-mission notice, a text with two buttons that both lead to closing it.
 */
#include "restaurant/management/Popup_RecipeMission.h"

#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/popups/PopupFacility.h"
#include "engine/core/ComponentRegistry.h"

void Popup_RecipeMission::OnMoveTo() {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  // The sound plays on each press, but Hide runs only while the popup is still shown, so a
  // repeated press cannot hide it twice.
  if (!_isHide) Hide();
}

void Popup_RecipeMission::Register() {
  engine::ComponentRegistry::Register<Popup_RecipeMission>("Popup_RecipeMission");
  PopupFacility::RegisterFactory("Popup_RecipeMission", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("RecipeMission", {800, 600});
    layout.root->AddComponent<Popup_RecipeMission>();
    engine::GameObject* root = layout.root.get();
    AddCodeLabel(layout.container, "Txt_Info", {0, 100}, {700, 200}, "RecipeMission_Info");
    AddButton(layout.container, "Btn_MoveTo", {0, -180}, "MoveTo", OnPopup(root, &Popup_RecipeMission::OnMoveTo));
    // OnHide is inherited from the base class, unlike OnMoveTo, which is this popup's own.
    AddButton(layout.container, "Btn_Close", {360, 260}, "Close", OnPopup(root, &Popup_RecipeMission::OnHide));
    return std::move(layout.root);
  });
}
