/*
 * Wraps a roulette panel in a popup of its own. OnEnable only raises a flag; the next Update
 * lowers it and initialises the panel, so that happens once per showing. The registered factory
 * builds the layout, attaches the panel and wires the close button.
 */
#include "shop/roullet/Popup_CapsuleGacha.h"

#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/popups/PopupFacility.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "shop/roullet/ShopRoulletPanel.h"

void Popup_CapsuleGacha::OnEnable() {
  SystemPopup::OnEnable();
  _starting = true;
}

void Popup_CapsuleGacha::Update() {
  if (!_starting) return;
  _starting = false;
  if (_roulletPanel) _roulletPanel->Init();
}

void Popup_CapsuleGacha::Hide() {
  if (_isHide) return;
  SystemPopup::Hide();
}

void Popup_CapsuleGacha::Register() {
  engine::ComponentRegistry::Register<Popup_CapsuleGacha>("Popup_CapsuleGacha");
  PopupFacility::RegisterFactory("Popup_CapsuleGacha", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("CapsuleGacha", {1080, 1700});
    engine::GameObject* root = layout.root.get();
    auto* popup = root->AddComponent<Popup_CapsuleGacha>();
    popup->_roulletPanel = engine::GameObject::Attach(ShopRoulletPanel::Build(), layout.container)->GetComponent<ShopRoulletPanel>();
    AddButton(layout.container, "Btn_Close", {460, 780}, "Close", OnPopup(root, &Popup_CapsuleGacha::OnHide));
    // Only ownership moves to the caller; the object stays where it is, so the pointers taken
    // above remain good.
    return std::move(layout.root);
  });
}
