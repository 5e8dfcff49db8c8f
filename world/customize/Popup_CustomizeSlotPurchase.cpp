/*
 * Sells one preset slot for diamonds. Init ties the popup to a row and its price, OnPurchase sends
 * the charge together with the slot rows as they should become, and PurchaseComplete unlocks the
 * local row, saves and closes. Until that callback the local row is left as it was, so a charge
 * that never completes changes nothing here. _isPurchasing blocks further presses from the first
 * one until the popup is next shown.
 */
#include "world/customize/Popup_CustomizeSlotPurchase.h"

#include <fmt/format.h>

#include "core/popups/PopupLayout.h"
#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "server/ServerManager.h"
#include "state/GameManager.h"
#include "state/ReadWriteJsonData.h"
#include "state/records/Json_Client_CustomizeSlot.h"
#include "world/customize/Popup_Customize.h"

void Popup_CustomizeSlotPurchase::Init(std::shared_ptr<Json_Client_CustomizeSlot> data) {
  _clientData = std::move(data);
  // Without a row the old model and price stay in place, but OnPurchase refuses to run.
  if (!_clientData) return;
  _modelData = DataFinder::Customize().FindModelCustomizeSlotBy(_clientData->Index);
  if (_priceTMP) _priceTMP->SetText(fmt::format("<sprite=1>{0}", _modelData.Price));
}

void Popup_CustomizeSlotPurchase::OnShowFinished() {
  PopupBase::OnShowFinished();
  // Releases the guard for the next purchase, since PurchaseComplete leaves it set.
  _isPurchasing = false;
}

void Popup_CustomizeSlotPurchase::OnPurchase() {
  if (_isPurchasing || !_clientData) return;
  _isPurchasing = true;
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  // The rows as they will be once the server has taken the diamonds; the live row waits.
  RecordList<Json_Client_CustomizeSlot> copy =
      ParseRecordRows<Json_Client_CustomizeSlot>(RecordRowsToJson(Managers::Data().Client_CustomizeSlotList));
  // The trip through JSON gives new row objects. Copying the list alone would share its rows, and
  // this loop would unlock the live slot before it is paid for.
  for (const auto& row : copy)
    if (row && row->Index == _clientData->Index) row->Lock = false;
  engine::Handle<engine::GameObject> self(gameObject());
  const bool sent = Managers::Game().UseDiamond(
      kReason, _clientData->Index, _modelData.Price, kCause,
      ServerManager::CreateDump("CustomizeSlot", RecordRowsToJson(copy)), [self] {
        if (self)
          if (auto* p = self->GetComponent<Popup_CustomizeSlotPurchase>()) p->PurchaseComplete();
      });
  (void)sent;  // a repeat while the first call waits is refused; the guard stays set either way
}

void Popup_CustomizeSlotPurchase::PurchaseComplete() {
  Managers::Game().SendMessage(TranslateHandler::ReadText("Message_PurchaseCompleted"));
  // Save is given only the kind of data, so this counts on _clientData being the very row the
  // manager holds and not a copy.
  if (_clientData) _clientData->Lock = false;
  Managers::Data().Save(StorableDataType::CustomizeSlot, false);
  UIManager& ui = Managers::UI();
  // Redraws the cells if the costume popup is visible, and so applies the preset in use once more.
  if (auto* p = ui.VisiblePopup<Popup_Customize>("Customize")) p->InitCustomizeSlot();
  Hide();
}

void Popup_CustomizeSlotPurchase::Register() {
  engine::ComponentRegistry::Register<Popup_CustomizeSlotPurchase>("Popup_CustomizeSlotPurchase");
  // Callers reach Init by name with its argument packed in a one-element tuple, which InitPacked
  // takes.
  engine::ComponentRegistry::RegisterOperation<Popup_CustomizeSlotPurchase,
                                               std::tuple<std::shared_ptr<Json_Client_CustomizeSlot>>>(
      "Init", &Popup_CustomizeSlotPurchase::InitPacked);
  PopupFacility::RegisterFactory("Popup_CustomizeSlotPurchase", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("CustomizeSlotPurchase", {800, 600});
    auto* popup = layout.root->AddComponent<Popup_CustomizeSlotPurchase>();
    AddCodeLabel(layout.container, "Txt_Title", {0, 220}, {700, 80}, "CustomizeSlotPurchase_Title");
    popup->_priceTMP = AddLabel(layout.container, "Txt_Price", {0, 0}, {400, 80});
    AddButton(layout.container, "Btn_Purchase", {150, -200}, "Purchase",
              OnPopup(layout.root.get(), &Popup_CustomizeSlotPurchase::OnPurchase));
    AddButton(layout.container, "Btn_Close", {-150, -200}, "Close",
              OnPopup(layout.root.get(), &Popup_CustomizeSlotPurchase::OnHide));
    return std::move(layout.root);
  });
}
