/*
 * Sells the next resident plot and shows its price and how many are already bought. Init turns the
 * player's purchase count into _price, and TryPurchase checks the diamonds before Purchase either
 * finishes at once for a free plot or goes through UseDiamond. Both ways end in PurchaseComplete,
 * which alone changes the live player row. Init has to run before a purchase, since Purchase
 * charges the _price it left.
 */
#include "housing/residents/popups/Popup_ResidentAreaPurchaseConfirm.h"

#include <fmt/format.h>

#include "core/popups/PopupLayout.h"
#include "engine/ui/Selectable.h"
#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "data/DataManager.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/ui/Text.h"
#include "housing/ResidentManager.h"
#include "housing/residents/popups/Popup_ResidentHousing.h"
#include "housing/residents/popups/ResidentHousingBoxView.h"
#include "missions/TutorialManager.h"
#include "server/ServerManager.h"
#include "state/GameManager.h"
#include "state/MoneyType.h"
#include "state/ReadWriteJsonData.h"
#include "state/records/Json_Client_Player.h"

namespace {

// Without a player record the count reads 0, the same as for a player who has bought no plot.
int32_t Bought() {
  const Json_Client_Player* player = Managers::Data().PlayerData();
  return player ? player->ResidentAreaPurchaseCount : 0;
}

}  // namespace

void Popup_ResidentAreaPurchaseConfirm::OnEnable() {
  SystemPopup::OnEnable();
  if (Managers::Instance()) Init();
}

void Popup_ResidentAreaPurchaseConfirm::Init() {
  const int32_t n = Bought();
  // The price follows the number already bought, not the number being bought: with n = 1 the next
  // plot is the second and costs kPrice02, 300; with n = 2 it is the third and costs 800.
  if (n == 0) _price = 0;
  else if (n == 1) _price = kPrice02;
  else if (n == 2) _price = kPrice03;
  // The plot lesson's plot is the first, which is free anyway; a further plot costs its price in
  // the lesson too, so a replayed lesson never gives one away.
  TutorialManager& tutorial = Managers::Tutorial();
  if (tutorial.IsTutorial) {
    // The lesson's step key is removed and the old guide cleared before the new guide is put on
    // the purchase button, so hiding cannot wipe out the guide just shown.
    tutorial.DeleteKey(TutorialKey::PurchaseResidentAreaBox);
    tutorial.HideGuideText();
    tutorial.HideTouchGuide(true);
    if (_purchaseBtn) {
      tutorial.ShowTouchGuide(_purchaseBtn, 1, 1, 0, 0, "", false, true, true, TouchGuideDir::Right);
      tutorial.ShowGuideTextWithTarget(_purchaseBtn, 207, 200, 200);
    }
  }
  if (_priceTMP) _priceTMP->SetText(TranslateHandler::GetPriceText(MoneyType::Diamond, _price));
  // The label pairs plots bought with the maximum, so a player with one plot sees "1/" followed by
  // ResidentAreaMaxQty.
  if (_spareTMP) _spareTMP->SetText(fmt::format("{0}/{1}", n, ResidentManager::ResidentAreaMaxQty));
}

void Popup_ResidentAreaPurchaseConfirm::TryPurchase() {
  if (Managers::Game().CheckMoney(MoneyType::Diamond, _price, true)) Purchase();
}

void Popup_ResidentAreaPurchaseConfirm::Purchase() {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  // The count is read again here rather than kept from Init, so the free branch and the sub id
  // follow the record as it is at the press.
  const int32_t n = Bought();
  if (_price <= 0) {
    // The free first plot, in the plot lesson or outside it: nothing else would ever give it.
    if (n == 0) PurchaseComplete();
    return;
  }
  // Going through JSON gives separate rows, so raising the count in the copy leaves the live row
  // alone. With one plot bought, the dump sent carries 2 while the live row stays at 1 until
  // PurchaseComplete.
  auto copy = ParseRecordRows<Json_Client_Player>(RecordRowsToJson(Managers::Data().Client_PlayerList));
  if (!copy.empty() && copy.front()) copy.front()->ResidentAreaPurchaseCount += 1;
  engine::Handle<Popup_ResidentAreaPurchaseConfirm> self(this);
  const bool sent = Managers::Game().UseDiamond(
      "ResidentHousePurchase", n + 1, _price, "Purchase_ResidentArea",
      ServerManager::CreateDump("Player", RecordRowsToJson(copy)), [self] {
        // The callback may run after the popup is gone, so it holds a handle and looks the popup
        // up instead of keeping a bare this.
        if (Popup_ResidentAreaPurchaseConfirm* me = self.Get()) me->PurchaseComplete();
      });
  (void)sent;  // a repeat while the first call waits is refused; nothing changes then
}

void Popup_ResidentAreaPurchaseConfirm::PurchaseComplete() {
  if (Json_Client_Player* player = Managers::Data().PlayerData()) player->ResidentAreaPurchaseCount += 1;
  Managers::Data().Save(StorableDataType::Player, false);
  // The plot list is redrawn after the count is raised, so it is built from the new number. The
  // list popup may not exist, or may have no view, and then only the record changes.
  if (auto* popup = Managers::UI().PopupInstance<Popup_ResidentHousing>("Popup_ResidentHousing");
      popup && popup->_boxView)
    popup->_boxView->UpdateBox();
  Hide();
}

void Popup_ResidentAreaPurchaseConfirm::OnHide() {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  const TutorialManager& tutorial = Managers::Tutorial();
  // During a lesson the close button does nothing beyond its sound unless the touch key None is
  // present, so the player cannot leave the step early.
  if (tutorial.IsTutorial && !tutorial.ContainsKeyByTouch(TutorialKey::None)) return;
  Hide();
}

void Popup_ResidentAreaPurchaseConfirm::Register() {
  PopupFacility::RegisterFactory("Popup_ResidentAreaPurchaseConfirm", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("ResidentAreaPurchaseConfirm", {800, 600});
    auto* popup = layout.root->AddComponent<Popup_ResidentAreaPurchaseConfirm>();
    AddCodeLabel(layout.container, "Txt_Title", {0, 220}, {700, 80}, "ResidentAreaPurchase_Title");
    popup->_priceTMP = AddLabel(layout.container, "Txt_Price", {0, 40}, {400, 80});
    popup->_spareTMP = AddLabel(layout.container, "Txt_Spare", {0, -60}, {400, 60});
    popup->_purchaseBtn = AddButton(layout.container, "Btn_Purchase", {150, -200}, "Purchase",
                                    OnPopup(layout.root.get(), &Popup_ResidentAreaPurchaseConfirm::TryPurchase))
                              ->gameObject();
    AddButton(layout.container, "Btn_Close", {-150, -200}, "Close",
              OnPopup(layout.root.get(), &Popup_ResidentAreaPurchaseConfirm::OnHide));
    return std::move(layout.root);
  });
}
