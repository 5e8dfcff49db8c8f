/*
 * Shows a fixed title and text, and on a close by the button carries on with the offline reward
 * check. The factory ties the close button to OnHide; calling Hide directly skips that next step.
 */
#include "events/popups/Popup_EventNotice.h"

#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/popups/PopupFacility.h"
#include "engine/core/ComponentRegistry.h"
#include "missions/OfflineRewardManager.h"

void Popup_EventNotice::OnHide() {
  // Keeps a second tap during closing from starting the offline check twice.
  if (_isHide) return;
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  Hide();
  Managers::OfflineReward().AfterOfflineCheck();
}

void Popup_EventNotice::Register() {
  engine::ComponentRegistry::Register<Popup_EventNotice>("Popup_EventNotice");
  PopupFacility::RegisterFactory("Popup_EventNotice", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("EventNotice", {860, 700});
    layout.root->AddComponent<Popup_EventNotice>();
    engine::GameObject* root = layout.root.get();
    AddCodeLabel(layout.container, "Txt_Title", {0, 280}, {760, 80}, "EventNotice_Title");
    AddCodeLabel(layout.container, "Txt_Content", {0, 20}, {760, 360}, "EventNotice_Content");
    AddButton(layout.container, "Btn_Close", {0, -280}, "Close", OnPopup(root, &Popup_EventNotice::OnHide));
    return std::move(layout.root);
  });
}
