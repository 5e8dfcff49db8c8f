/*
 * Unlocks one applicant slot for diamonds. Init must come first: it stores the chosen box and
 * fixes the price that the label shows and Purchase later charges. TryPurchase checks the balance,
 * Purchase sends the player rows with the new count, and PurchaseComplete opens the box, saves the
 * count and refreshes the applicant list.
 */
#include "housing/residents/popups/Popup_ResidentSlotPurchaseConfirm.h"

#include <algorithm>
#include <memory>

#include "core/popups/PopupLayout.h"
#include "engine/ui/Selectable.h"
#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/popups/PopupFacility.h"
#include "data/DataManager.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/scene/FindInScenes.h"
#include "engine/ui/Text.h"
#include "housing/ResidentManager.h"
#include "housing/residents/popups/Box_SelectResident.h"
#include "housing/residents/popups/ResidentApplicantsView.h"
#include "server/ServerManager.h"
#include "state/GameManager.h"
#include "state/MoneyType.h"
#include "state/ReadWriteJsonData.h"
#include "state/records/Json_Client_Player.h"
#include "state/records/Json_Client_ResidentSlot.h"

void Popup_ResidentSlotPurchaseConfirm::Init(Box_SelectResident* box) {
  _selectedBox = box;
  // The price grows with the slots already open: with two unlocked it is 500 * 2 = 1000, and with
  // none it is 0, which Purchase treats as free.
  _price = kPrice * Managers::Resident().UnlockedResidentSlotCount();
  if (_priceTMP) _priceTMP->SetText(TranslateHandler::GetPriceText(MoneyType::Diamond, _price));
}

void Popup_ResidentSlotPurchaseConfirm::TryPurchase() {
  if (Managers::Game().CheckMoney(MoneyType::Diamond, _price, true)) {
    Purchase();
    return;
  }
  // The click sound is played here only when the money check fails; a successful check goes
  // straight to Purchase.
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
}

void Popup_ResidentSlotPurchaseConfirm::Purchase() {
  Box_SelectResident* box = _selectedBox.Get();
  // The box is held by handle and may be gone by now. Its slot data is needed too, because the
  // Index goes out as the sub id.
  if (!box || !box->SlotData()) return;
  // The target count is fixed before sending, so the dump and PurchaseComplete use the same
  // number: two unlocked slots give 3.
  _nextPurchaseCount = Managers::Resident().UnlockedResidentSlotCount() + 1;
  if (_price <= 0) {
    PurchaseComplete();
    return;
  }
  // The player rows as they will be once the server has taken the diamonds; the live row waits.
  auto copy = ParseRecordRows<Json_Client_Player>(RecordRowsToJson(Managers::Data().Client_PlayerList));
  if (!copy.empty() && copy.front()) copy.front()->ResidentSlotPurchaseCount = _nextPurchaseCount;
  engine::Handle<Popup_ResidentSlotPurchaseConfirm> self(this);
  const bool sent = Managers::Game().UseDiamond(
      "ResidentSlotPurchase", box->SlotData()->Index, _price, "Purchase_ResidentSlot",
      ServerManager::CreateDump("Player", RecordRowsToJson(copy)), [self] {
        if (Popup_ResidentSlotPurchaseConfirm* me = self.Get()) me->PurchaseComplete();
      });
  (void)sent;  // a repeat while the first call waits is refused; nothing changes then
}

void Popup_ResidentSlotPurchaseConfirm::PurchaseComplete() {
  // The box is opened before the unlocked slots are counted below. Taking the larger of that count
  // and _nextPurchaseCount means the saved number is not lower than what was sent.
  if (Box_SelectResident* box = _selectedBox.Get()) box->SetOpened();
  if (Json_Client_Player* player = Managers::Data().PlayerData())
    player->ResidentSlotPurchaseCount = std::max(_nextPurchaseCount, Managers::Resident().UnlockedResidentSlotCount());
  Managers::Data().Save(StorableDataType::Player, false);
  // The applicant view is looked up once and kept in a handle; a handle that has gone empty leads
  // to a new search. The refresh comes after the box and the record have changed, so the list
  // shows the new state.
  if (!_residentApplicantsView) _residentApplicantsView = engine::FindInLoadedScenes<ResidentApplicantsView>(false);
  if (ResidentApplicantsView* view = _residentApplicantsView.Get()) view->UpdateState();
  Hide();
}

void Popup_ResidentSlotPurchaseConfirm::Register() {
  PopupFacility::RegisterFactory("Popup_ResidentSlotPurchaseConfirm", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("ResidentSlotPurchaseConfirm", {800, 600});
    auto* popup = layout.root->AddComponent<Popup_ResidentSlotPurchaseConfirm>();
    AddCodeLabel(layout.container, "Txt_Title", {0, 220}, {700, 80}, "ResidentSlotPurchase_Title");
    popup->_priceTMP = AddLabel(layout.container, "Txt_Price", {0, 0}, {400, 80});
    AddButton(layout.container, "Btn_Purchase", {150, -200}, "Purchase",
              OnPopup(layout.root.get(), &Popup_ResidentSlotPurchaseConfirm::TryPurchase));
    AddButton(layout.container, "Btn_Close", {-150, -200}, "Close",
              OnPopup(layout.root.get(), &Popup_ResidentSlotPurchaseConfirm::Hide));
    // The root is a member of layout, so returning it needs the explicit move to hand the built
    // popup over to the caller.
    return std::move(layout.root);
  });
}
