/*
 * Builds and runs the popup that shows one notice's text with an optional link button. The
 * registered factory lays out the parts and fills in the label and button pointers, and Init then
 * writes the notice into them, so Init needs a popup whose parts are already set. The link it
 * stores decides at tap time where the button leads.
 */
#include "events/popups/Popup_GameNotice_Content.h"

#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/popups/PopupFacility.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/host/Application.h"
#include "engine/ui/Text.h"
#include "events/popups/Box_GameNotice.h"
#include "server/OxtelReward.h"

void Popup_GameNotice_Content::Init(const std::string& content, const std::string& link) {
  _contentTMP->SetText(content);
  _link = link;
  // Set both ways, so a popup that is given another notice gets its button back.
  _linkBtn->SetActive(!_link.empty());
}

void Popup_GameNotice_Content::OnLink() {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  // This link is a marker matched by its exact text; the early return keeps it from reaching the
  // browser.
  if (_link == Box_GameNotice::kRewardPageLink) {
    OxtelReward::GetToken();
    return;
  }
  if (!_link.empty()) engine::Application::OpenURL(_link);
}

void Popup_GameNotice_Content::OnHide() {
  // Once hiding has begun, a further tap neither sounds nor hides again.
  if (_isHide) return;
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  Hide();
}

void Popup_GameNotice_Content::Register() {
  engine::ComponentRegistry::Register<Popup_GameNotice_Content>("Popup_GameNotice_Content");
  PopupFacility::RegisterFactory("Popup_GameNotice_Content", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("GameNotice_Content", {860, 900});
    auto* popup = layout.root->AddComponent<Popup_GameNotice_Content>();
    engine::GameObject* root = layout.root.get();
    popup->_contentTMP = AddLabel(layout.container, "Txt_Content", {0, 60}, {780, 640});
    popup->_linkBtn = AddButton(layout.container, "Btn_Link", {0, -360}, "GameNotice_Link",
                                OnPopup(root, &Popup_GameNotice_Content::OnLink))
                          ->gameObject();
    AddButton(layout.container, "Btn_Close", {380, 410}, "Close", OnPopup(root, &Popup_GameNotice_Content::OnHide));
    return std::move(layout.root);
  });
}
