/*
 * Collects the consent choices and turns them into stored settings. Toggle changes run
 * CheckedToggle, which sets the agree button, and Hide reads that button as its gate, so the
 * button's interactable flag is the state that links the two. A completed Hide writes both
 * preferences, asks for the version check and then closes. The factory in Register builds the
 * popup and wires its toggles and buttons to these methods.
 */
#include "account/popups/Popup_TermsofUse.h"

#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "engine/io/Preferences.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "server/BootSettings.h"
#include "server/OxtelService.h"
#include "server/Setting.h"
#include "state/GameManager.h"

void Popup_TermsofUse::OnEnable() {
  SystemPopup::OnEnable();
  // Every opening starts with nothing agreed.
  for (auto* t : {_isTerms.Get(), _isPrivacy.Get(), _isNight.Get()})
    if (t) t->SetIsOnWithoutNotify(false);
  // The silent reset above raises no toggle event, so the button has to be brought in line by
  // hand.
  CheckedToggle();
}

// A missing toggle counts as not agreed.
bool Popup_TermsofUse::CanAgree() const { return _isTerms && _isPrivacy && _isTerms->isOn() && _isPrivacy->isOn(); }

void Popup_TermsofUse::CheckedToggle() {
  if (!_btnAgree) return;
  const bool enabled = CanAgree();
  _btnAgree->interactable = enabled;
  if (auto* image = _btnAgree->gameObject()->GetComponent<engine::ui::Image>())
    if (_btnSprites.size() >= 2) image->sprite = _btnSprites[enabled ? 1 : 0];
}

void Popup_TermsofUse::OnView_Terms() {
  if (BootSettings::IsLoaded())
    Managers::Game().ShowGameWebView(BootSettings::Get().pages.terms.For(Setting::language));
}

void Popup_TermsofUse::OnView_Privacy() {
  if (BootSettings::IsLoaded())
    Managers::Game().ShowGameWebView(BootSettings::Get().pages.privacy.For(Setting::language));
}

void Popup_TermsofUse::OnAllAgree() {
  // SetIsOn raises the change events, which enable the button; without that, Hide below would
  // return early.
  for (auto* t : {_isTerms.Get(), _isPrivacy.Get(), _isNight.Get()})
    if (t) t->SetIsOn(true);
  Hide();
}

void Popup_TermsofUse::Hide() {
  // The flag also keeps a second press from storing and checking again.
  if (_isHide || !_btnAgree || !_btnAgree->interactable) return;
  _isHide = true;
  engine::PlayerPrefs::SetInt("NightNotification", _isNight && _isNight->isOn() ? 1 : 0);
  engine::PlayerPrefs::SetInt("TermsofUse", 1);
  OxtelService::CheckGameVersion();
  Managers::UI().HidePopup(PopupName());
}

// Sets the flag so that a later Hide returns early; nothing is stored and no version check
// follows.
void Popup_TermsofUse::ForcedHide() {
  _isHide = true;
  SystemPopup::ForcedHide();
}

void Popup_TermsofUse::Register() {
  PopupFacility::RegisterFactory("Popup_TermsofUse", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("TermsofUse");
    auto* popup = layout.root->AddComponent<Popup_TermsofUse>();
    engine::GameObject* root = layout.root.get();
    AddCodeLabel(layout.container, "Txt_Title", {0, 280}, {700, 80}, "TermsofUse_Title");
    auto toggle = [&](const char* name, float y, const char* code) {
      engine::ui::Toggle* t = AddToggle(layout.container, name, {-80, y}, code);
      // The listener holds a handle, not a bare pointer, so a change after the root is gone does
      // nothing.
      t->onValueChanged.Add(t, [h = engine::Handle<engine::GameObject>(root)](bool) {
        if (h)
          if (auto* p = h->GetComponent<Popup_TermsofUse>()) p->CheckedToggle();
      });
      return engine::Handle<engine::ui::Toggle>(t);
    };
    popup->_isTerms = toggle("Tgl_Terms", 160, "TermsofUse_Terms");
    AddButton(layout.container, "Btn_ViewTerms", {320, 160}, "View", OnPopup(root, &Popup_TermsofUse::OnView_Terms));
    popup->_isPrivacy = toggle("Tgl_Privacy", 60, "TermsofUse_Privacy");
    AddButton(layout.container, "Btn_ViewPrivacy", {320, 60}, "View", OnPopup(root, &Popup_TermsofUse::OnView_Privacy));
    popup->_isNight = toggle("Tgl_Night", -40, "TermsofUse_Night");
    AddButton(layout.container, "Btn_AllAgree", {-160, -220}, "TermsofUse_AllAgree",
              OnPopup(root, &Popup_TermsofUse::OnAllAgree));
    popup->_btnAgree = engine::Handle<engine::ui::Button>(
        AddButton(layout.container, "Btn_Agree", {160, -220}, "TermsofUse_Agree", OnPopup(root, &Popup_TermsofUse::Hide)));
    // A plain return does not move a member, so the ownership is passed on explicitly.
    return std::move(layout.root);
  });
}
