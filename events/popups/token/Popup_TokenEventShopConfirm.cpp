/*
 * Keeps two item panels, one with a slider and one plain, and shows the one that suits the chosen
 * product. The factory stored by Register builds both panels and the close button, so Init can use
 * either without a null check. Init hides both before it turns one on, which keeps an earlier
 * choice from staying visible when the same popup is filled again.
 */
#include "events/popups/token/Popup_TokenEventShopConfirm.h"

#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/popups/PopupFacility.h"
#include "engine/core/ComponentRegistry.h"
#include "events/popups/token/Box_TokenEventShop.h"
#include "events/popups/token/Panel_TokenEventShopItem.h"

void Popup_TokenEventShopConfirm::Init(const std::string& eventCode, Box_TokenEventShop* box,
                                       TokenEvent_Products* product, bool isSlider) {
  _selectedBox = engine::Handle<engine::GameObject>(box ? box->gameObject() : nullptr);
  _sliderPanel->gameObject()->SetActive(false);
  _basicPanel->gameObject()->SetActive(false);
  Panel_TokenEventShopItem* panel = isSlider ? _sliderPanel : _basicPanel;
  // Filled while still inactive, so the panel appears with its product already set.
  panel->Init(eventCode, box, product);
  panel->gameObject()->SetActive(true);
}

void Popup_TokenEventShopConfirm::OnHide() {
  // Once _isHide is set, a further close call ends here with no second sound and no second Hide.
  if (_isHide) return;
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  Hide();
}

void Popup_TokenEventShopConfirm::Register() {
  engine::ComponentRegistry::Register<Popup_TokenEventShopConfirm>("Popup_TokenEventShopConfirm");
  PopupFacility::RegisterFactory("Popup_TokenEventShopConfirm", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup(kName, {760, 760});
    auto* popup = layout.root->AddComponent<Popup_TokenEventShopConfirm>();
    engine::GameObject* root = layout.root.get();
    popup->_sliderPanel = Panel_TokenEventShopItem::Make(layout.container, "Panel_Slider", true);
    popup->_basicPanel = Panel_TokenEventShopItem::Make(layout.container, "Panel_Basic", false);
    AddButton(layout.container, "Btn_Close", {330, 340}, "Close", OnPopup(root, &Popup_TokenEventShopConfirm::OnHide));
    // A member of a local is not moved implicitly, so the explicit move hands the root over to the
    // caller.
    return std::move(layout.root);
  });
}
