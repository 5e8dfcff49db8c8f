/*
 * Gives the diamond, fish-coin and gift slots their own prices, lock rule and payout on top of
 * DeliveryController. Each PerformCompletionReward works out _rewardQty from the finished order,
 * and GainReward later pays that stored number, so the first has to run before the second. Fish
 * coins and gifts are granted and shown in one go. Diamonds go through a server request, so that
 * path continues in EarnComplete or in the refusal callback, with _isClaiming marking the time in
 * between.
 */
#include <string>

#include "core/DeferredCallHelper.h"
#include "core/Managers.h"
#include "core/utils/Random.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/GeneralDataHandler.h"
#include "data/model/Json_Model_PlayerInventory.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"
#include "housing/FurnitureAbilityManager.h"
#include "missions/TutorialManager.h"
#include "server/ServerManager.h"
#include "shop/delivery/DeliveryOrder.h"
#include "shop/delivery/DiamondDeliveryController.h"
#include "shop/delivery/FishCoinDeliveryController.h"
#include "shop/delivery/GiftDeliveryController.h"
#include "shop/delivery/Popup_Delivery.h"
#include "state/GameManager.h"
#include "state/MoneyType.h"
#include "state/ReadWriteJsonData.h"
#include "state/records/Json_Client_Delivery.h"

namespace {

void ShowQty(engine::ui::Text* label, int32_t qty) {
  if (label) label->SetText(engine::text::FormatInt(qty));
}

}  // namespace

// ---- diamonds

void DiamondDeliveryController::Awake() {
  SlotOpenPrice = kOpenPrice;
  DeliveryController::Awake();
}

// The slot below is looked at first: while slot 1 is locked, slot 2 reports NeedToPurchase even
// though its own record is locked as well. Once slot 1 is open, or has no record, the slot's own
// Lock decides. A slot without a record counts as Deliveryable.
DeliverySlotState DiamondDeliveryController::LockedState() const {
  const auto lower = DataFinder::General().FindDelivery(Index() - 1);
  if (lower && lower->Lock) return DeliverySlotState::NeedToPurchase;
  if (_deliveryData && _deliveryData->Lock) return DeliverySlotState::NotPurchased;
  return DeliverySlotState::Deliveryable;
}

bool DiamondDeliveryController::TakesTaps() const {
  return !IsProcessing && !_isClaiming && !Managers::Tutorial().IsTutorial;
}

void DiamondDeliveryController::OnSeleted() {
  if (!TakesTaps()) return;
  if (_state != DeliverySlotState::NeedToPurchase) {
    DeliveryController::OnSeleted();
    return;
  }
  if (!_arrow) return;
  _arrow->SetActive(true);
  // The callback runs later, when the slot may already be destroyed; the handle then yields null,
  // where a captured this would dangle.
  engine::Handle<DiamondDeliveryController> self(this);
  DeferredCallHelper::DelayCallBack(kArrowSeconds, [self] {
    if (DiamondDeliveryController* slot = self.Get(); slot && slot->_arrow) slot->_arrow->SetActive(false);
  });
}

void DiamondDeliveryController::PerformCompletionReward() {
  DeliveryController::PerformCompletionReward();
  // An order with quantities 2, 3 and 1 pays 6. The sum is kept because GainReward reads it when
  // the reward is collected.
  _rewardQty = _deliveryData ? delivery_order::SumQty(_deliveryData->Qty) : 0;
  ShowQty(_rewardQtyTMP, _rewardQty);
}

void DiamondDeliveryController::CollectReward() { GainReward(); }

void DiamondDeliveryController::GainReward() {
  // A reroll order pays nothing, and a claim still waiting for its answer must not send a second
  // request.
  if (!_deliveryData || _deliveryData->IsReroll || _isClaiming) return;
  _rewardList.clear();
  DataManager& data = Managers::Data();
  // The trip through JSON yields separate row objects, so the edits below do not touch the live
  // records.
  auto copy = ParseRecordRows<Json_Client_Delivery>(RecordRowsToJson(data.Client_DeliveryList));
  // The slot as the grant leaves it: the finished order replaced by the next.
  const std::vector<DeliveryOrderLine>& next = NextOrder();
  for (auto& row : copy)
    if (row && row->Index == _deliveryData->Index) {
      row->Furniture = delivery_order::JoinNames(next);
      row->Qty = delivery_order::JoinQtys(next);
      row->IsDelivering = false;
    }
  engine::Handle<DiamondDeliveryController> self(this);
  // Set before the request goes out, because both callbacks clear it; set afterwards, it could
  // overwrite a clearing that had already happened.
  _isClaiming = true;
  DiamondEarn earn{.type = "Reward_Delivery",
                   .subId = _rewardQty,
                   .value = static_cast<double>(_rewardQty),
                   .cause = "Delivery",
                   .dump = ServerManager::CreateDump("Delivery", RecordRowsToJson(copy)),
                   .isEffect = true};
  earn.done = [self] {
    if (DiamondDeliveryController* slot = self.Get())
      slot->EarnComplete();
  };
  earn.refused = [self] {
    if (DiamondDeliveryController* slot = self.Get())
      slot->_isClaiming = false;
  };
  const bool sent = Managers::Game().EarnDiamond(std::move(earn));
  // A request that was not sent is no claim, so the reward can be collected again.
  if (!sent) _isClaiming = false;
}

void DiamondDeliveryController::EarnComplete() {
  _isClaiming = false;
  _rewardList.push_back(RewardData{"Dia", "101", engine::text::FormatInt(_rewardQty)});
  ShowRewardPopup();
  // Comes last, after the reward list has been filled from _rewardQty and shown.
  Reset();
}

// ---- fish coins

void FishCoinDeliveryController::Awake() {
  SlotOpenPrice = kOpenPrice;
  DeliveryController::Awake();
}

void FishCoinDeliveryController::PerformCompletionReward() {
  DeliveryController::PerformCompletionReward();
  _rewardQty = _deliveryData ? delivery_order::SumQty(_deliveryData->Qty) : 0;
  ShowQty(_rewardQtyTMP, _rewardQty);
}

// Buying this slot changes what the diamond slot's LockedState finds one index below, so its
// condition is checked again at once. The cast passes over the other kinds of slot.
void FishCoinDeliveryController::PurchaseProcessing() {
  DeliveryController::PurchaseProcessing();
  if (_deliveryPopup)
    for (DeliveryController* slot : _deliveryPopup->_deliveryControllers)
      if (auto* diamond = dynamic_cast<DiamondDeliveryController*>(slot)) diamond->CheckCondition();
}

void FishCoinDeliveryController::GainReward() {
  if (!_deliveryData || _deliveryData->IsReroll) return;
  _rewardList.clear();
  Managers::Game().GainMoney(MoneyType::FishCoin, engine::BigNumber(_rewardQty), "Delivery", nullptr, false, false, false);
  _rewardList.push_back(RewardData{"Currency", "102", engine::text::FormatInt(_rewardQty)});
  ShowRewardPopup();
}

// ---- gifts

void GiftDeliveryController::PerformCompletionReward() {
  DeliveryController::PerformCompletionReward();
  // Counts lines, not pieces: three lines with quantities 2, 3 and 1 give 3, and a bonus of 1
  // makes the reward 4.
  const int32_t lines =
      _deliveryData ? static_cast<int32_t>(delivery_order::ReadLines(_deliveryData->Furniture, _deliveryData->Qty).size()) : 0;
  _rewardQty = lines + Managers::FurnitureAbility()._FA_DeliveryRewardUp;
  ShowQty(_rewardQtyTMP, _rewardQty);
}

void GiftDeliveryController::GainReward() {
  if (!_deliveryData || _deliveryData->IsReroll) return;
  _rewardList.clear();
  std::vector<std::shared_ptr<Json_Model_PlayerInventory>> items;
  // Type 2 rows qualify only below index 500, so 499 can be drawn and 500 cannot; type 1 rows
  // qualify at any index.
  for (const auto& row : Managers::Data().Model_PlayerInventoryList)
    if (row && (row->type == 1 || (row->type == 2 && row->Index < 500))) items.push_back(row);
  // Leaves before the draw when there is nothing to draw from; no item is granted and no popup
  // appears.
  if (items.empty()) return;
  const auto item = Murkhollow::Utils::Random::GetRandomListValue(items);
  Managers::Game().GainPlayerItem(item->CodeName, "Delivery", engine::BigNumber(_rewardQty));
  _rewardList.push_back(RewardData{"Currency", engine::text::FormatInt(item->Index), engine::text::FormatInt(_rewardQty)});
  ShowRewardPopup();
}
