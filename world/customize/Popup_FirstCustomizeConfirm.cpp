/*
 * Asks for the last confirmation and starts the main scene. Both buttons end in Hide, which plays
 * the sound and closes the popup once; Confirm then goes on to send its event and start the
 * transition.
 */
#include "world/customize/Popup_FirstCustomizeConfirm.h"

#include "core/popups/PopupLayout.h"
#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/SceneType.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "core/transitions/TransitionType.h"
#include "engine/core/ComponentRegistry.h"
#include "server/SDKManager.h"

void Popup_FirstCustomizeConfirm::Hide() {
  // While the popup is already hiding, another press or the back key does nothing, so neither the
  // sound nor the base Hide is repeated.
  if (_isHide) return;
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  PopupBase::Hide();
}

void Popup_FirstCustomizeConfirm::Confirm() {
  // Hide also plays the button sound, so Confirm plays none of its own.
  Hide();
  if (SDKManager* sdk = Managers::Sdk()) sdk->SendEvent("start_intro", true, true);
  Managers::UI().PlayTransitionWithSceneLoad(TransitionType::Ink, SceneType::Main, InkSprite::Pattern_14, nullptr,
                                             nullptr);
}

void Popup_FirstCustomizeConfirm::Register() {
  engine::ComponentRegistry::Register<Popup_FirstCustomizeConfirm>("Popup_FirstCustomizeConfirm");
  PopupFacility::RegisterFactory("Popup_FirstCustomizeConfirm", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("FirstCustomizeConfirm", {800, 600});
    engine::GameObject* root = layout.root.get();
    root->AddComponent<Popup_FirstCustomizeConfirm>();
    AddCodeLabel(layout.container, "Txt_Title", {0, 150}, {700, 160}, "FirstCustomizeConfirm_Title");
    AddButton(layout.container, "Btn_Confirm", {150, -200}, "Confirm", OnPopup(root, &Popup_FirstCustomizeConfirm::Confirm));
    AddButton(layout.container, "Btn_Close", {-150, -200}, "Close", OnPopup(root, &Popup_FirstCustomizeConfirm::Hide));
    return std::move(layout.root);
  });
}
