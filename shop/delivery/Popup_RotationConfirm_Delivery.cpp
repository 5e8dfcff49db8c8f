/*
 * Asks whether to reroll a delivery order: Init stores the opener's callback, and OnRotation is
 * the one place that runs it, at most once, before closing the popup.
 */
#include "shop/delivery/Popup_RotationConfirm_Delivery.h"

#include <utility>

#include "core/AudioManager.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"

void Popup_RotationConfirm_Delivery::Init(std::function<void()> onHided) {
  Managers::Font().InitFontsInPopup(transform(), "Container");
  _onHided = std::move(onHided);
}

void Popup_RotationConfirm_Delivery::OnRotation() {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  // The click sound has already played by now, so a tap during closing is heard but has no effect.
  if (_isHide) return;
  // The callback is taken out and the member cleared before the call, so it cannot run a second
  // time even if it leads back here. A moved-from std::function has no guaranteed state, hence the
  // explicit null.
  std::function<void()> action = std::move(_onHided);
  _onHided = nullptr;
  if (action) action();
  Hide();
}

void Popup_RotationConfirm_Delivery::Hide() {
  if (_isHide) return;
  // Set before HidePopup, so a nested or repeated call returns early.
  _isHide = true;
  Managers::UI().HidePopup("RotationConfirm_Delivery");
}

void Popup_RotationConfirm_Delivery::Register() {
  engine::ComponentRegistry::Register<Popup_RotationConfirm_Delivery>("Popup_RotationConfirm_Delivery");
  PopupFacility::RegisterFactory("Popup_RotationConfirm_Delivery", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("RotationConfirm_Delivery", {800, 600});
    engine::GameObject* root = layout.root.get();
    root->AddComponent<Popup_RotationConfirm_Delivery>();
    engine::GameObject* c = layout.container;
    AddCodeLabel(c, "Txt_Content", {0, 120}, {700, 160}, "Delivery_RerollConfirm");
    AddButton(c, "Btn_Rotation", {0, -170}, "Delivery_Reroll", OnPopup(root, &Popup_RotationConfirm_Delivery::OnRotation));
    AddButton(c, "Btn_Close", {340, 250}, "Close", OnPopup(root, &Popup_RotationConfirm_Delivery::OnHide));
    return std::move(layout.root);
  });
}
