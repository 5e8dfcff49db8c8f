/*
 * Runs the purchase steps shared by the salesman's buy popups. Prepare sets the state, Purchase
 * filters taps and calls the subclass, and the subclass returns through Send with its dump. Only
 * the success callback leads to PurchaseComplete, which reveals the good, updates the box and
 * hides the popup.
 */
#include "shop/salesman/SalesmanBuyPopup.h"

#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "missions/TutorialManager.h"
#include "server/ServerManager.h"
#include "shop/gacha/Popup_Gacha.h"
#include "shop/salesman/Box_Salesman.h"
#include "state/GameManager.h"
#include "state/ReadWriteJsonData.h"
#include "state/StorableDataType.h"
#include "state/records/Json_Client_SalesmanSlot.h"

void SalesmanBuyPopup::Prepare(GachaType type, int32_t price, Box_Salesman* box) {
  _type = type;
  _price = price;
  _selectedBox = box;
  _isPurchasing = false;
}

void SalesmanBuyPopup::Purchase() {
  // _isPurchasing blocks a second tap while a request is pending, so one good isn't charged twice.
  if (Managers::Tutorial().IsTutorial || _isHide || _isPurchasing) return;
  Purchase_Process();
}

bool SalesmanBuyPopup::Send(const std::string& reason, int32_t subId, const std::string& cause, Dump dump) {
  if (reason.empty()) return false;
  // The slot goes as sold with the good: a run that ends before the reply takes both from the server.
  if (const Box_Salesman* box = _selectedBox.Get()) {
    RecordList<Json_Client_SalesmanSlot> slots =
        ParseRecordRows<Json_Client_SalesmanSlot>(RecordRowsToJson(Managers::Data().Client_SalesmanSlotList));
    if (!slots.empty() && slots.front()) {
      Json_Client_SalesmanSlot& slot = *slots.front();
      if (box->SlotNum() == 1) slot.SaleSlot_01_Owned = true;
      else if (box->SlotNum() == 2) slot.SaleSlot_02_Owned = true;
      else if (box->SlotNum() == 3) slot.SaleSlot_03_Owned = true;
      // Appended to the good's own dump, so both changes travel in a single UseDiamond request.
      for (DumpData& record :
           ServerManager::CreateDump(ServerManager::GetKeyString(StorableDataType::SalesmanSlot), RecordRowsToJson(slots)).dump)
        dump.dump.push_back(std::move(record));
    }
  }
  // The reply may arrive after the popup is destroyed; the handle then yields null and the
  // callback does nothing.
  engine::Handle<SalesmanBuyPopup> self(this);
  _isPurchasing = true;
  const bool sent = Managers::Game().UseDiamond(
      reason, subId, _price, cause, std::move(dump),
      [self] {
        if (SalesmanBuyPopup* popup = self.Get()) popup->PurchaseComplete();
      },
      [self] {
        if (SalesmanBuyPopup* popup = self.Get()) popup->_isPurchasing = false;
      });
  // A request that never started may bring no callback, so the flag is cleared here to allow
  // another try.
  if (!sent) _isPurchasing = false;
  return sent;
}

void SalesmanBuyPopup::PurchaseComplete() {
  _isPurchasing = false;
  const GachaType type = _type;
  const std::string code = SelectGood();
  // The good is granted in the frame the server's acceptance arrives; the reveal shows it.
  Popup_Gacha::Reveal(type, code);
  if (Box_Salesman* box = _selectedBox.Get()) box->Purchase();
  Hide();
}
