/*
 * Asks the player to confirm loading a saved page or buying a new one, and passes the decision
 * back to the page popup. Init stores handles to the popup and the entry, then sets texts and
 * buttons from the entry's state. A load goes straight to LoadPage, while a purchase first spends
 * diamonds through the game manager and unlocks the page in the callback. Both paths look the
 * handles up again and recheck the state before acting, because either may have changed since the
 * popup opened.
 */
#include "housing/pages/Popup_HousingPageConfirm.h"

#include <fmt/format.h>

#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/popups/PopupFacility.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "housing/pages/Box_HousingPage.h"
#include "housing/pages/HousingPageStore.h"
#include "housing/pages/Popup_HousingPage.h"
#include "missions/TutorialManager.h"
#include "state/GameManager.h"
#include "state/MoneyType.h"

void Popup_HousingPageConfirm::Init(Popup_HousingPage* popup, Box_HousingPage* box) {
  _popup = popup;
  _box = box;
  SetTexts();
  SetButtons();
}

void Popup_HousingPageConfirm::SetTexts() {
  if (_priceTMP) _priceTMP->SetText(fmt::format("<sprite=1>{0}", kPrice));
  Box_HousingPage* box = _box.Get();
  if (!box || !box->ClientData || !_docTMP) return;
  if (box->State() == HousingPageState::Saved)
    _docTMP->SetText(TranslateHandler::ReadText("Housing_BuyPage"));
  else if (box->State() == HousingPageState::NeedPurchase)
    _docTMP->SetText(fmt::format("[{0}]\n{1}", box->ClientData->PageName.value_or(std::string()),
                                 TranslateHandler::ReadText("Housing_LoadPage")));
}

void Popup_HousingPageConfirm::SetButtons() {
  Box_HousingPage* box = _box.Get();
  if (!box) return;
  const HousingPageState state = box->State();
  // Pages in use or level-locked have nothing to confirm, so the buttons are left as they are.
  if (state != HousingPageState::Saved && state != HousingPageState::NeedPurchase) return;
  // The two buttons lie on the same spot, so exactly one of them is switched on.
  const bool purchase = state == HousingPageState::NeedPurchase;
  if (_purchaseBtn) _purchaseBtn->SetActive(purchase);
  if (_confirmBtn) _confirmBtn->SetActive(!purchase);
}

void Popup_HousingPageConfirm::OnConfirm() {
  PlayButtonSound();
  LoadProcessing();
}

void Popup_HousingPageConfirm::LoadProcessing() {
  // Once the popup is closing, a further press must not load the page a second time.
  if (_isHide) return;
  Popup_HousingPage* popup = _popup.Get();
  Box_HousingPage* box = _box.Get();
  // LoadPage marks the page as in use at once, so the state check also stops a repeated load. The
  // popup closes even when the check fails.
  if (popup && box && box->State() == HousingPageState::Saved) popup->LoadPage(box);
  Hide();
}

void Popup_HousingPageConfirm::OnPurchase() {
  PlayButtonSound();
  Popup_HousingPage* popup = _popup.Get();
  Box_HousingPage* box = _box.Get();
  // Beyond the closing check, the page must still be for sale, so a page already bought is not
  // paid for again.
  if (_isHide || !popup || !box || !box->ClientData || box->State() != HousingPageState::NeedPurchase) return;
  GameManager& game = Managers::Game();
  if (!game.CheckMoney(MoneyType::Diamond, engine::BigNumber(static_cast<int64_t>(kPrice)), true)) return;
  // The pages as they will be once the server has taken the diamonds; the live rows wait.
  RecordList<Json_Client_HousingPage> copy = ParseRecordRows<Json_Client_HousingPage>(RecordRowsToJson(popup->Pages()));
  for (const auto& page : copy)
    if (page && page->Index == box->ClientData->Index) {
      page->PlayerHouseName = HousingPageStore::kDefaultHouse;
      page->RoomWallPaperList.assign(4, HousingPageStore::kDefaultWallPaper);
      page->State = HousingPageStateName(HousingPageState::Saved);
    }
  // The answer may come after the popup is gone, so the callback holds a handle and does nothing
  // if it is empty.
  engine::Handle<Popup_HousingPageConfirm> self(this);
  const bool sent =
      game.UseDiamond(kReason, box->ClientData->Index, kPrice, kReason, HousingPageStore::CreateDump(copy), [self] {
        if (Popup_HousingPageConfirm* confirm = self.Get()) confirm->PurchaseProcessing();
      });
  (void)sent;  // a repeat while the first call waits is refused and changes nothing
}

// Applies the purchase to the live row, which still reads NeedPurchase at this point. PurchasePage
// changes it to Saved, so a second call would only close the popup.
void Popup_HousingPageConfirm::PurchaseProcessing() {
  Popup_HousingPage* popup = _popup.Get();
  Box_HousingPage* box = _box.Get();
  if (popup && box && box->State() == HousingPageState::NeedPurchase) popup->PurchasePage(box);
  Hide();
}

void Popup_HousingPageConfirm::OnHide() {
  PlayButtonSound();
  // Closes only when the tutorial check allows it; the sound has already played either way.
  if (Managers::Tutorial().ShowWarningIconIfTutorial()) Hide();
}

void Popup_HousingPageConfirm::ForcedHide() { SystemPopup::ForcedHide(); }

void Popup_HousingPageConfirm::Register() {
  PopupFacility::RegisterFactory("Popup_HousingPageConfirm", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("HousingPageConfirm", {800, 560});
    engine::GameObject* root = layout.root.get();
    auto* popup = root->AddComponent<Popup_HousingPageConfirm>();
    popup->_docTMP = AddLabel(layout.container, "Txt_Doc", {0, 100}, {700, 220});
    popup->_confirmBtn = AddButton(layout.container, "Btn_Confirm", {0, -180}, "Confirm",
                                   OnPopup(root, &Popup_HousingPageConfirm::OnConfirm))
                             ->gameObject();
    popup->_purchaseBtn = AddButton(layout.container, "Btn_Purchase", {0, -180}, "Housing_PagePurchase",
                                    OnPopup(root, &Popup_HousingPageConfirm::OnPurchase))
                              ->gameObject();
    // The price is a child of the purchase button, so it appears and disappears with it and needs
    // no switching in SetButtons.
    popup->_priceTMP = AddLabel(popup->_purchaseBtn, "Txt_Price", {0, -70}, {240, 50});
    AddButton(layout.container, "Btn_Close", {360, 240}, "Close", OnPopup(root, &Popup_HousingPageConfirm::OnHide));
    return std::move(layout.root);
  });
}
