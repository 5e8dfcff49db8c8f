/*
 * Shows a translated invitation with a button that leads to the shop and one that closes the
 * popup, both wired in the factory that Register installs.
 */
#include "shop/popup/Popup_GoToShop.h"

#include <memory>

#include "core/AudioManager.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Text.h"

void Popup_GoToShop::Init() {
  if (_content) _content->SetText(TranslateHandler::ReadText("Message_GoShop"));
  Managers::Font().InitFontsInPopup(transform(), "Container");
}

void Popup_GoToShop::OnMove() {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  UIManager& ui = Managers::UI();
  // Every popup, this one included, is closed before the transition starts, so the callback
  // captures nothing of it and only checks that the managers still exist.
  ui.ForcedHideAllPopup();
  ui.PlayTransition(
      TransitionType::Ink,
      [] {
        if (Managers::Instance()) Managers::UI().ShowPopup("Shop");
      },
      InkSprite::Pattern_27);
}

void Popup_GoToShop::Hide() {
  // Once _isHide is set, a further call returns before the sound and the base close.
  if (_isHide) return;
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  SystemPopup::Hide();
}

void Popup_GoToShop::Register() {
  engine::ComponentRegistry::Register<Popup_GoToShop>("Popup_GoToShop");
  engine::ComponentRegistry::RegisterOperation<Popup_GoToShop>("Init", &Popup_GoToShop::Init);
  PopupFacility::RegisterFactory("Popup_GoToShop", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("GoToShop", {800, 600});
    auto* popup = layout.root->AddComponent<Popup_GoToShop>();
    popup->_content = AddLabel(layout.container, "Txt_Content", {0, 80}, {700, 240});
    AddButton(layout.container, "Btn_Move", {0, -200}, "Button_GoToShop", OnPopup(layout.root.get(), &Popup_GoToShop::OnMove));
    AddButton(layout.container, "Btn_Close", {350, 250}, "Close", OnPopup(layout.root.get(), &Popup_GoToShop::Hide));
    // A member of a local is not moved implicitly, so std::move is needed to hand the root to the
    // caller.
    return std::move(layout.root);
  });
}
