/*
 * Shows the figures of a finished fever and turns its own close into the end of the remodel. The
 * fever popup fills it through Init after it is opened, and confirm and back key both end in Hide,
 * which calls back into the fever for the payout. The flag IsPlayingAnimation tells the tutorial
 * handler on the same root when the opening is over.
 */
#include "remodeling/fever/Popup_Remodeling_Fever_Complete.h"

#include <fmt/format.h>

#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "missions/TutorialKey.h"
#include "missions/TutorialManager.h"
#include "remodeling/fever/Popup_Remodeling_Fever.h"
#include "remodeling/fever/RemodelingFeverCompleteTutorialHandler.h"
#include "server/SDKManager.h"

// Set again at each opening, because the tutorial handler waits for OnShowFinished to clear it
// before it points at the confirm button.
void Popup_Remodeling_Fever_Complete::OnEnable() {
  SystemPopup::OnEnable();
  IsPlayingAnimation = true;
}

void Popup_Remodeling_Fever_Complete::OnShowFinished() {
  SystemPopup::OnShowFinished();
  IsPlayingAnimation = false;
}

void Popup_Remodeling_Fever_Complete::Init(int balloonCount, const engine::BigNumber& coinValue,
                                           const engine::BigNumber& churValue) {
  // Seven breaks read 7/10, with the goal taken from the fever popup so that both labels agree.
  if (_balloonCountTMP) _balloonCountTMP->SetText(fmt::format("{0}/{1}", balloonCount, Popup_Remodeling_Fever::kBalloonGoal));
  if (_coinTMP) _coinTMP->SetText("<sprite=0> " + TranslateHandler::ConvertValue(coinValue));
  if (_churTMP) _churTMP->SetText("<sprite=4> " + TranslateHandler::ConvertValue(churValue));
}

void Popup_Remodeling_Fever_Complete::Hide() {
  if (_isHide) return;
  _isHide = true;
  // The fever pays out from its own stored values, not from the labels here.
  if (auto* fever = Managers::UI().PopupInstance<Popup_Remodeling_Fever>("Popup_Remodeling_Fever")) fever->OnHide();
  TutorialManager& tutorial = Managers::Tutorial();
  // Checked before this popup is hidden: its disabling lets the tutorial handler start the next
  // step, and that start clears the key.
  if (tutorial.ContainsKey(TutorialKey::RemodelingFever)) {
    if (SDKManager* sdk = Managers::Sdk()) sdk->SendEvent("RemodelingTutorial_02_Step2_FeverFinish", true, true);
    tutorial.HideDragGuide();
    tutorial.HideTouchGuide(false);
  }
  Managers::UI().HidePopup(PopupName());
}

void Popup_Remodeling_Fever_Complete::Register() {
  PopupFacility::RegisterFactory("Popup_Remodeling_Fever_Complete", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("Remodeling_Fever_Complete", {800, 700});
    auto* popup = layout.root->AddComponent<Popup_Remodeling_Fever_Complete>();
    engine::GameObject* root = layout.root.get();
    AddCodeLabel(layout.container, "Txt_Title", {0, 280}, {700, 80}, "Remodeling_Fever_Complete");
    popup->_balloonCountTMP = AddLabel(layout.container, "Txt_BalloonCount", {0, 150}, {500, 80});
    popup->_coinTMP = AddLabel(layout.container, "Txt_Coin", {0, 40}, {500, 80});
    popup->_churTMP = AddLabel(layout.container, "Txt_Chur", {0, -70}, {500, 80});
    auto* confirm = AddButton(layout.container, "Btn_Confirm", {0, -250}, "Confirm",
                              OnPopup(root, &Popup_Remodeling_Fever_Complete::OnConfirm));
    // The handler needs the button itself as the target of its touch guide.
    layout.root->AddComponent<RemodelingFeverCompleteTutorialHandler>()->_confirmBtn = confirm->gameObject();
    return std::move(layout.root);
  });
}
