/*
 * Makes sure the guide stays up for a while: Awake clears the hideable flag, and OnEnable locks
 * the confirm button for kConfirmDelay. The confirm button then closes the popup, and
 * OnHideEffects runs OfflineReward's Init.
 */
#include "account/popups/Popup_GuideDeviceChange.h"

#include "core/DeferredCallHelper.h"
#include "core/Managers.h"
#include "core/popups/PopupFacility.h"
#include "core/popups/PopupHide.h"
#include "missions/OfflineRewardManager.h"
#include "engine/ui/Selectable.h"

void Popup_GuideDeviceChange::Awake() {
  SystemPopup::Awake();
  if (PopupHide* hider = Hider()) hider->_isHideable = false;
}

void Popup_GuideDeviceChange::OnEnable() {
  SystemPopup::OnEnable();
  if (!_confirmBtn) return;
  _confirmBtn->interactable = false;
  // The callback captures a copy of the handle instead of this, because the popup may be gone
  // before the delay ends; the test inside then skips the button. Each enable locks the button
  // again and starts a delay of its own.
  engine::Handle<engine::ui::Button> button = _confirmBtn;
  DeferredCallHelper::DelayCallBack(kConfirmDelay, [button] {
    if (button) button->interactable = true;
  });
}

void Popup_GuideDeviceChange::OnHide() { SystemPopup::OnHide(); }

void Popup_GuideDeviceChange::OnHideEffects() {
  if (Managers::Instance()) Managers::OfflineReward().Init();
}

void Popup_GuideDeviceChange::Register() {
  PopupFacility::RegisterFactory("Popup_GuideDeviceChange", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("GuideDeviceChange");
    auto* popup = layout.root->AddComponent<Popup_GuideDeviceChange>();
    AddCodeLabel(layout.container, "Txt_Content", {0, 80}, {760, 300}, "GuideDeviceChange_Content");
    popup->_confirmBtn = engine::Handle<engine::ui::Button>(AddButton(
        layout.container, "Btn_Confirm", {0, -220}, "Confirm", OnPopup(layout.root.get(), &Popup_GuideDeviceChange::OnHide)));
    return std::move(layout.root);
  });
}
