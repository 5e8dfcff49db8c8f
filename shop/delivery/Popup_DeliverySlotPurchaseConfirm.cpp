/*
 * Asks the player to confirm opening a delivery slot and carries the purchase out. Init binds the
 * slot and fixes the price, TryPurchase checks the money, and Purchase either finishes directly
 * when nothing is owed or sends a diamond request with the records as they will look afterwards.
 * Both routes meet in PurchaseComplete, which lets the slot process the purchase and then closes.
 * While a request is pending, _isPurchasing blocks a second purchase and Hide, but not ForcedHide.
 */
#include "shop/delivery/Popup_DeliverySlotPurchaseConfirm.h"

#include "core/AudioManager.h"
#include "core/DeferredCallHelper.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "data/DataManager.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "missions/TutorialManager.h"
#include "server/ServerManager.h"
#include "shop/delivery/DeliveryController.h"
#include "shop/delivery/DeliveryOrder.h"
#include "state/GameManager.h"
#include "state/MoneyType.h"
#include "state/ReadWriteJsonData.h"
#include "state/records/Json_Client_Delivery.h"

void Popup_DeliverySlotPurchaseConfirm::Init(DeliveryController* controller) {
  Managers::Font().InitFontsInPopup(transform(), "Container");
  _deliveryController = controller;
  _isPurchasing = false;
  _price = engine::BigNumber(controller ? controller->SlotOpenPrice : 0);
  // Brings back the buttons that an earlier Init may have hidden for a lesson.
  for (engine::GameObject* button : _hideBtn)
    if (button) button->SetActive(true);
  TutorialManager& tutorial = Managers::Tutorial();
  // In a tutorial the ways out are hidden and the price drops to 0, so a slot priced at 500 opens
  // through the branch of Purchase that sends no request.
  if (tutorial.IsTutorial) {
    for (engine::GameObject* button : _hideBtn)
      if (button) button->SetActive(false);
    tutorial.HideTouchGuide(false);
    tutorial.HideGuideText();
    _price = engine::BigNumber(0);
    engine::Handle<Popup_DeliverySlotPurchaseConfirm> self(this);
    DeferredCallHelper::DelayCallBack(
        kTutorialPointDelay,
        [self] {
          Popup_DeliverySlotPurchaseConfirm* popup = self.Get();
          if (!popup || !popup->_purchaseBtn) return;
          Managers::Tutorial().ShowTouchGuide(popup->_purchaseBtn, 1, 1, 0, 0, "", false, false, true,
                                              TouchGuideDir::Right);
          Managers::Tutorial().ShowGuideTextWithTarget(popup->_purchaseBtn, 302, -200, 300);
        },
        true);
  }
  // Written last, so that it shows the tutorial's 0 and not the slot's usual price.
  if (_priceTMP) _priceTMP->SetText(TranslateHandler::GetPriceText(MoneyType::Diamond, _price));
}

void Popup_DeliverySlotPurchaseConfirm::TryPurchase() {
  PlayButtonSound();
  if (_isHide || _isPurchasing) return;
  if (!Managers::Game().CheckMoney(MoneyType::Diamond, _price, true)) return;
  Purchase();
}

void Popup_DeliverySlotPurchaseConfirm::Purchase() {
  DeliveryController* slot = _deliveryController.Get();
  // The slot may have been destroyed since Init, and without its record there is no index to buy.
  if (!slot || !slot->DeliveryData()) return;
  if (!(_price > engine::BigNumber(0))) {
    PurchaseComplete();
    return;
  }
  DataManager& data = Managers::Data();
  const int32_t index = slot->DeliveryData()->Index;
  // Only this copy is changed, so a refused request leaves the live slot locked with nothing to
  // undo.
  auto copy = ParseRecordRows<Json_Client_Delivery>(RecordRowsToJson(data.Client_DeliveryList));
  // The bought slot as it will be: open, with the order its panel then shows.
  for (auto& row : copy) {
    if (!row || row->Index != index) continue;
    row->Lock = false;
    // An order already in the row is kept; only an empty row takes the slot's next one.
    if (row->Furniture.empty()) {
      const std::vector<DeliveryOrderLine>& order = slot->NextOrder();
      row->Furniture = delivery_order::JoinNames(order);
      row->Qty = delivery_order::JoinQtys(order);
    }
  }
  engine::Handle<Popup_DeliverySlotPurchaseConfirm> self(this);
  // Raised before sending, because the callbacks lower it again.
  _isPurchasing = true;
  const bool sent = Managers::Game().UseDiamond(
      "DeliverySlotPurchase", index, _price.ToDouble(), "Purchase_DeliverySlot",
      ServerManager::CreateDump("Delivery", RecordRowsToJson(copy)),
      [self] {
        if (Popup_DeliverySlotPurchaseConfirm* popup = self.Get()) popup->PurchaseComplete();
      },
      [self] {
        if (Popup_DeliverySlotPurchaseConfirm* popup = self.Get()) popup->_isPurchasing = false;
      });
  if (!sent) _isPurchasing = false;
}

void Popup_DeliverySlotPurchaseConfirm::PurchaseComplete() {
  // Has to be cleared before Hide, which returns early while it is set and would leave the popup
  // open after a finished purchase.
  _isPurchasing = false;
  if (DeliveryController* slot = _deliveryController.Get()) slot->PurchaseProcessing();
  Hide();
}

void Popup_DeliverySlotPurchaseConfirm::Hide() {
  if (_isHide || _isPurchasing) return;
  _isHide = true;
  PlayButtonSound();
  Managers::UI().HidePopup("DeliverySlotPurchaseConfirm");
  TutorialManager& tutorial = Managers::Tutorial();
  if (tutorial.ContainsKey(TutorialKey::Delivery)) {
    // The current hint is removed before the lesson advances, so the next step's guide is not the
    // one taken down.
    tutorial.HideTouchGuide(false);
    tutorial.HideGuideText();
    tutorial.NextTutorial(false);
  }
}

// Closes even while a request is pending, and leaves the lesson at its present step. The request's
// callbacks go through a handle, so they can cope with the popup being gone.
void Popup_DeliverySlotPurchaseConfirm::ForcedHide() {
  if (_isHide) return;
  _isHide = true;
  Managers::UI().HidePopup("DeliverySlotPurchaseConfirm");
}

void Popup_DeliverySlotPurchaseConfirm::Register() {
  engine::ComponentRegistry::Register<Popup_DeliverySlotPurchaseConfirm>("Popup_DeliverySlotPurchaseConfirm");
  PopupFacility::RegisterFactory("Popup_DeliverySlotPurchaseConfirm", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("DeliverySlotPurchaseConfirm", {800, 600});
    engine::GameObject* root = layout.root.get();
    auto* popup = root->AddComponent<Popup_DeliverySlotPurchaseConfirm>();
    engine::GameObject* c = layout.container;
    AddCodeLabel(c, "Txt_Content", {0, 150}, {700, 100}, "Delivery_SlotPurchase");
    popup->_priceTMP = AddLabel(c, "Txt_Price", {0, 30}, {400, 70});
    popup->_purchaseBtn =
        AddButton(c, "Btn_Purchase", {150, -170}, "Button_Buy", OnPopup(root, &Popup_DeliverySlotPurchaseConfirm::TryPurchase))
            ->gameObject();
    // This array holds exactly the buttons that Init hides during a lesson; the buy button is kept
    // apart because the lesson needs it.
    popup->_hideBtn[0] =
        AddButton(c, "Btn_Cancel", {-150, -170}, "Delivery_Cancel", OnPopup(root, &Popup_DeliverySlotPurchaseConfirm::Hide))
            ->gameObject();
    popup->_hideBtn[1] =
        AddButton(c, "Btn_Close", {340, 250}, "Close", OnPopup(root, &Popup_DeliverySlotPurchaseConfirm::Hide))->gameObject();
    return std::move(layout.root);
  });
}
