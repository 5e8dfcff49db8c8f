/*
 * Sells one inventory slot for diamonds. Init ties the popup to a slot's row and shows the price,
 * and OnPurchase checks the money and sends the request with a copy of the rows in which the slot
 * is already open. The device's own row changes only in the accepted callback, through
 * PurchaseComplete while the popup still lives, or through OpenSlot by index once it is gone. Both
 * ways save the rows and then refresh the inventory popup, the board on screen and the event
 * boards.
 */
#include "merge/popups/Popup_MergeInventoryPurchase.h"

#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/popups/PopupFacility.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/MergeDataHandler.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/math/BigNumber.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"
#include "merge/MergeEventManager.h"
#include "merge/board/MergeBoard.h"
#include "merge/popups/Popup_MergeInventory.h"
#include "server/ServerManager.h"
#include "state/GameManager.h"
#include "state/ReadWriteJsonData.h"

void Popup_MergeInventoryPurchase::OnEnable() {
  SystemPopup::OnEnable();
  _isPurchasing = false;
}

// Without a row the model falls back to a default one, and OnPurchase then refuses to run. A Price
// of 50 is shown as "<sprite=1>50".
void Popup_MergeInventoryPurchase::Init(std::shared_ptr<Json_Client_MergeInventory> clientData) {
  _clientData = std::move(clientData);
  _modelData = _clientData ? DataFinder::Merge().FindModelMergeInventoryBy(_clientData->Index) : Json_Model_MergeInventory{};
  if (engine::ui::Text* price = _priceTMP.Get()) price->SetText("<sprite=1>" + engine::text::FormatInt(_modelData.Price));
}

void Popup_MergeInventoryPurchase::OnPurchase() {
  if (!_clientData) return;
  GameManager& game = Managers::Game();
  // Checked before _isPurchasing is set, so a tap without enough diamonds does not use up the one
  // request of this opening.
  if (!game.CheckMoney(MoneyType::Diamond, engine::BigNumber(_modelData.Price), true)) return;
  if (_isPurchasing) return;
  _isPurchasing = true;
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  // The inventory rows as they will be once the server has taken the diamonds.
  RecordList<Json_Client_MergeInventory> copy =
      ParseRecordRows<Json_Client_MergeInventory>(RecordRowsToJson(Managers::Data().Client_MergeInventoryList));
  // Marks the slot in the parsed copy only. The rows went through JSON, so the live records stay
  // closed if the server refuses.
  for (const auto& row : copy)
    if (row && row->Index == _clientData->Index) {
      row->Open = true;
      break;
    }
  // Index and handle are captured by value, because the popup may be destroyed before the answer
  // comes.
  const int32_t index = _modelData.Index;
  engine::Handle<Popup_MergeInventoryPurchase> self(this);
  (void)game.UseDiamond("Buy_MergeInventory", index, _modelData.Price, "Buy_MergeInventory_" + engine::text::FormatInt(index),
                        ServerManager::CreateDump("MergeInventory", RecordRowsToJson(copy)), [self, index] {
                          // Only a living popup that still holds a row can finish by itself;
                          // otherwise the slot is found again by its index.
                          if (Popup_MergeInventoryPurchase* popup = self.Get(); popup && popup->_clientData)
                            popup->PurchaseComplete();
                          else
                            OpenSlot(index);
                        });
}

void Popup_MergeInventoryPurchase::OpenSlot(int32_t index) {
  // Looked up in the live list, since no popup holds the row here. The flag must be set before the
  // save and the refreshes below, which work from the rows.
  if (auto row = DataFinder::Merge().FindClientMergeInventoryBy(index)) row->Open = true;
  Managers::Data().Save(StorableDataType::MergeInventory, false);
  Managers::MergeEvent().UpdateInventoryData();
  if (Popup_MergeInventory* popup = Popup_MergeInventory::Current()) popup->UpdateBox();
  if (MergeBoard* board = MergeBoard::OnScreen()) board->UpdateMergeInventory();
}

void Popup_MergeInventoryPurchase::PurchaseComplete() {
  Managers::Game().SendMessage(TranslateHandler::ReadText("Message_PurchaseCompleted"));
  // _clientData is the row handed to Init, so no lookup is needed, unlike in OpenSlot.
  _clientData->Open = true;
  Managers::Data().Save(StorableDataType::MergeInventory, false);
  if (Popup_MergeInventory* popup = Popup_MergeInventory::Current()) popup->UpdateBox();
  if (MergeBoard* board = MergeBoard::OnScreen()) board->UpdateMergeInventory();
  Managers::MergeEvent().UpdateInventoryData();
  Hide();
}

void Popup_MergeInventoryPurchase::Register() {
  PopupFacility::RegisterFactory("Popup_MergeInventoryPurchase", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("MergeInventoryPurchase", {760, 560});
    auto* popup = layout.root->AddComponent<Popup_MergeInventoryPurchase>();
    engine::GameObject* root = layout.root.get();
    AddCodeLabel(layout.container, "Txt_Title", {0, 210}, {600, 80}, "MergeInventoryPurchase_Title");
    AddCodeLabel(layout.container, "Txt_Doc", {0, 80}, {660, 120}, "MergeInventoryPurchase_Doc");
    engine::ui::Button* buy = AddButton(layout.container, "Btn_Purchase", {0, -150}, "MergeInventoryPurchase_Buy",
                                        OnPopup(root, &Popup_MergeInventoryPurchase::OnPurchase));
    popup->_priceTMP = AddLabel(buy->gameObject(), "Txt_Price", {0, -70}, {240, 60});
    AddButton(layout.container, "Btn_Close", {320, 220}, "Close", OnPopup(root, &Popup_MergeInventoryPurchase::OnClose));
    return std::move(layout.root);
  });
}
