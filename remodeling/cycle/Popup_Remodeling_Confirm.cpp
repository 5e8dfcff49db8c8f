/*
 * Stands between a tap on a remodel button and the remodel itself. Register builds one popup with
 * two panels in the same place; Init, called after the popup is shown, picks the visible one and
 * remembers who asked. Both confirm buttons pass the choice stored by Init to OnRemodeling, which
 * hands it on to that RemodelingPanel. Money check, server request and reward all stay there.
 */
#include "remodeling/cycle/Popup_Remodeling_Confirm.h"

#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "data/DataManager.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/GameObject.h"
#include "engine/math/BigNumber.h"
#include "engine/ui/Text.h"
#include "missions/TutorialManager.h"
#include "remodeling/cycle/RemodelingPanel.h"
#include "state/records/Json_Client_Player.h"

void Popup_Remodeling_Confirm::Init(bool isPremium, RemodelingPanel* panel) {
  _remodelingPanel = engine::Handle<RemodelingPanel>(panel);
  _isPremium = isPremium;
  if (_premiumPanel) _premiumPanel->SetActive(isPremium);
  if (_defaultPanel) _defaultPanel->SetActive(!isPremium);
  // The factor 3 must match the one RemodelingComplete applies to a premium remodel: a panel
  // reward of 200 is announced as 600.
  if (isPremium && _churTMP && panel)
    _churTMP->SetText("<sprite=4>" + TranslateHandler::ConvertValue(engine::BigNumber(panel->RewardValue() * 3)));
}

void Popup_Remodeling_Confirm::OnRemodeling(bool isPremium) {
  const Json_Client_Player* player = Managers::Data().PlayerData();
  if (!player || player->Count_Remodeling <= 0) {
    // The return skips TryRemodeling, because the tutorial makes this remodel and asking the panel
    // too would make a second one.
    Managers::UI().HideAllPopup();
    Managers::Tutorial().StartTutorial(kTutorial);
    return;
  }
  // A premium remodel may still wait for its reply when Hide runs. Its callbacks hold the panel,
  // not this popup, so closing takes nothing from them.
  if (RemodelingPanel* panel = _remodelingPanel.Get()) panel->TryRemodeling(isPremium);
  Hide();
}

void Popup_Remodeling_Confirm::StartRemodeling(bool isPremium) {
  if (RemodelingPanel* panel = _remodelingPanel.Get()) panel->TryRemodeling(isPremium);
}

void Popup_Remodeling_Confirm::Register() {
  PopupFacility::RegisterFactory("Popup_Remodeling_Confirm", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("Remodeling_Confirm", {800, 600});
    auto* popup = layout.root->AddComponent<Popup_Remodeling_Confirm>();
    engine::GameObject* root = layout.root.get();
    popup->_defaultPanel = AddPanel(layout.container, "DefaultPanel", {0, 0}, {800, 600});
    AddCodeLabel(popup->_defaultPanel, "Txt_Content", {0, 120}, {700, 160}, "Remodeling_Confirm_Content");
    AddButton(popup->_defaultPanel, "Btn_Confirm", {0, -180}, "Confirm",
              OnPopup(root, &Popup_Remodeling_Confirm::OnConfirm));
    popup->_premiumPanel = AddPanel(layout.container, "PremiumPanel", {0, 0}, {800, 600});
    AddCodeLabel(popup->_premiumPanel, "Txt_Content", {0, 160}, {700, 120}, "Remodeling_Premium_Content");
    popup->_churTMP = AddLabel(popup->_premiumPanel, "Txt_Chur", {0, 40}, {500, 60});
    AddButton(popup->_premiumPanel, "Btn_Confirm", {0, -180}, "Confirm",
              OnPopup(root, &Popup_Remodeling_Confirm::OnConfirm));
    AddButton(layout.container, "Btn_Close", {360, 260}, "Close", OnPopup(root, &Popup_Remodeling_Confirm::OnHide));
    return std::move(layout.root);
  });
}
