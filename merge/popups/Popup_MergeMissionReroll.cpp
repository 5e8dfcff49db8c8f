/*
 * Runs a stored callback when the player confirms an order's reroll, and drops the question
 * otherwise. Enabling the popup clears _onHided, so the opener has to set it after that.
 */
#include "merge/popups/Popup_MergeMissionReroll.h"

#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/popups/PopupFacility.h"

void Popup_MergeMissionReroll::OnEnable() {
  SystemPopup::OnEnable();
  _onHided = nullptr;
}

void Popup_MergeMissionReroll::OnRotation() {
  if (_isHide) return;
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  // The callback is moved out and the member emptied before the call, so it can run only once,
  // even if it comes back to this popup. A moved-from std::function has no defined content, hence
  // the explicit null.
  std::function<void()> reroll = std::move(_onHided);
  _onHided = nullptr;
  if (reroll) reroll();
  Hide();
}

void Popup_MergeMissionReroll::OnClose() {
  if (_isHide) return;
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  Hide();
}

void Popup_MergeMissionReroll::Register() {
  PopupFacility::RegisterFactory("Popup_MergeMissionReroll", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("MergeMissionReroll", {800, 500});
    layout.root->AddComponent<Popup_MergeMissionReroll>();
    engine::GameObject* root = layout.root.get();
    AddCodeLabel(layout.container, "Txt_Content", {0, 80}, {700, 160}, "MergeMission_Reroll_Content");
    AddButton(layout.container, "Btn_Confirm", {0, -140}, "Merge_Reroll", OnPopup(root, &Popup_MergeMissionReroll::OnRotation));
    AddButton(layout.container, "Btn_Close", {340, 200}, "Close", OnPopup(root, &Popup_MergeMissionReroll::OnClose));
    return std::move(layout.root);
  });
}
