/*
 * Builds a small offer popup and carries the player from it to the shop. The go button closes
 * every popup and starts an ink transition; the transition's callback opens "Shop" and, once that
 * is shown, sends it the category to select.
 */
#include "restaurant/management/Popup_CookwareSkinToMoveShop.h"

#include <string>

#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

void Popup_CookwareSkinToMoveShop::MovoToShop() {
  // A second press after the popup has hidden would otherwise start another transition.
  if (_isHide) return;
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  Managers::UI().HideAllPopup();
  Managers::UI().PlayTransition(
      TransitionType::Ink,
      [] {
        // This runs later, when the managers may already be gone. It captures nothing from this
        // popup, which has been closed by then.
        if (!Managers::Instance()) return;
        // The show's callback runs two frames after the show starts.
        Managers::UI().ShowPopupThen<engine::GameObject>("Shop", [](engine::GameObject&) {
          Managers::UI().SendToOpenPopup("Shop", "SelectCategory", std::string("CookwareSkin"));
        });
      },
      InkSprite::Pattern_27);
}

void Popup_CookwareSkinToMoveShop::ForcedHide() { Hide(); }

void Popup_CookwareSkinToMoveShop::Register() {
  engine::ComponentRegistry::Register<Popup_CookwareSkinToMoveShop>("Popup_CookwareSkinToMoveShop");
  PopupFacility::RegisterFactory("Popup_CookwareSkinToMoveShop", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("CookwareSkinToMoveShop", {800, 500});
    layout.root->AddComponent<Popup_CookwareSkinToMoveShop>();
    // Moving layout.root on return passes on ownership of the object without relocating it, so the
    // buttons can keep this address.
    engine::GameObject* root = layout.root.get();
    AddCodeLabel(layout.container, "Txt_Info", {0, 80}, {700, 120}, "CookwareSkin_MoveToShop");
    AddButton(layout.container, "Btn_Go", {0, -150}, "Shop", OnPopup(root, &Popup_CookwareSkinToMoveShop::MovoToShop));
    AddButton(layout.container, "Btn_Close", {360, 220}, "Close", OnPopup(root, &Popup_CookwareSkinToMoveShop::Hide));
    return std::move(layout.root);
  });
}
