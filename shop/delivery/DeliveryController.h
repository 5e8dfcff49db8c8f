#pragma once
// One delivery order slot of the popup "Delivery": its record row (found by _deliverySlotIndex),
// the state it shows, its saved timer "DeliveryController_{Index}" (four hours for a delivery,
// thirty minutes for a reroll), its parcel box and its order panel. The reward variants derive
// from it. The row is the persistent state: Init and CheckCondition restore the slot from it at
// every opening, catching the timer up from its stamp. A delivery hands its furniture over and
// starts its wait in the frame it is confirmed (saved with the timer's first stamp); the box's
// pause and flight then show it, and the waiting display, the tick and the lesson follow them.
//
// The slot's next order is drawn once and kept until the row takes it (NextOrder, TakeNextOrder):
// a server call that leaves the slot ready for a new order (the slot bought, the diamond reward)
// carries that order in its dump, and the row takes the same order when the call completes, so a
// quit or a crash on the way leaves the server holding what the device would have.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/rewards/RewardData.h"
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "shop/delivery/DeliveryOrder.h"
#include "shop/delivery/DeliverySlotState.h"

namespace engine {
class Animator;
namespace ui {
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine
struct Json_Client_Delivery;
class DeliveryPanel;
class DeliveryPopupMylar;
class Popup_Delivery;
class TimeKeeper;

class DeliveryController : public engine::Component {
 public:
  static constexpr int32_t kFourHour = 14400;
  static constexpr int32_t kThirtyMinutes = 1800;
  // The slot that takes taps while a tutorial runs.
  static constexpr int32_t kTutorialSlotIndex = 100;
  // The parcel's flight: up to this anchored height, at this many units a second.
  static constexpr float kFlightHeight = 1500;
  static constexpr float kFlightSpeed = 3000;
  static constexpr float kRerollSeconds = 0.75f;

  // ---- editor settings
  int32_t _deliverySlotIndex = 0;
  int32_t _requiredLevel = 1;
  DeliveryPanel* _panel = nullptr;
  std::vector<engine::GameObject*> _stateObjects;
  engine::GameObject* _completionRewardState = nullptr;
  engine::GameObject* _deliveryableState = nullptr;
  engine::GameObject* _lowLevelState = nullptr;
  engine::GameObject* _needToPurchaseState = nullptr;
  engine::GameObject* _notPurchasedState = nullptr;
  engine::GameObject* _waitingForTimeState = nullptr;
  engine::GameObject* _waitingForTimeGiftIcon = nullptr;
  engine::Animator* _boxAnimator = nullptr;
  engine::ui::RectTransform* _lockRect = nullptr;
  engine::ui::Text* _requiredLevelTMP = nullptr;
  engine::ui::Text* _rewardQtyTMP = nullptr;
  engine::ui::Text* _timeTMP = nullptr;

  // ---- run time
  int32_t SlotOpenPrice = 0;
  bool IsProcessing = false;

  // ---- virtual operations, in slot order
  void Awake() override;
  virtual void CheckCondition();
  virtual void PerformCompletionReward();
  virtual void PurchaseProcessing();
  virtual void GainReward() = 0;
  virtual void OnSeleted();

  void Start() override;
  void OnDestroy() override;

  void Init();
  void SetTimeKeeper();
  void SetState(DeliverySlotState state);
  void PerformLowLevel();
  void PerformWaitingForTime();
  void PerformReroll();
  void UpdateTimeText();
  void TimeCompleted();
  void Reset();
  void Seleted();
  void Deseleted();
  void ShowPanel();
  void BoxOpen();
  void CloseBox();
  void ShakeTheLock();
  void ShowPurchasePopup();
  void ShopSkipTimePopup();
  void ShowRerollPopup();
  void RerollProcessing();
  // The confirmed delivery: the furniture used, the slot delivering and its timer stamped, saved
  // at once; after the box's flight, the waiting display, its tick and the lesson's next step.
  void DeliveryProcessing();
  void BeginProcessing();
  void UseFurniture();
  void CheckTutorial();

  int32_t RemainingTime() const;
  DeliverySlotState State() const { return _state; }
  int32_t Index() const;
  const std::shared_ptr<Json_Client_Delivery>& DeliveryData() const { return _deliveryData; }
  TimeKeeper* Keeper() const { return _timeKeeper; }
  Popup_Delivery* DeliveryPopup() const { return _deliveryPopup; }
  int32_t RewardQty() const { return _rewardQty; }
  const std::vector<RewardData>& RewardList() const { return _rewardList; }
  // The saved timer's name of this slot's row.
  std::string TimerName() const;
  // The order the slot takes next, drawn at the first ask and the same until taken.
  const std::vector<DeliveryOrderLine>& NextOrder();
  // The next order, no longer kept: the row takes it.
  std::vector<DeliveryOrderLine> TakeNextOrder();

 protected:
  // After the level check: NotPurchased for a locked slot, Deliveryable to go on deciding.
  virtual DeliverySlotState LockedState() const;
  // A tap on the reward: the grant, then a new order.
  virtual void CollectReward();
  // Whether the slot takes a tap now.
  virtual bool TakesTaps() const;
  void ShowRewardPopup();

  std::shared_ptr<Json_Client_Delivery> _deliveryData;
  Popup_Delivery* _deliveryPopup = nullptr;
  engine::tween::SequencePtr _deliverySeq;
  DeliveryPopupMylar* _mylar = nullptr;
  TimeKeeper* _timeKeeper = nullptr;
  engine::ui::RectTransform* _boxRect = nullptr;
  engine::ui::RectTransform* _balloonRect = nullptr;
  int32_t _rewardQty = 0;
  std::vector<RewardData> _rewardList;
  DeliverySlotState _state = DeliverySlotState::Deliveryable;
  std::optional<std::vector<DeliveryOrderLine>> _nextOrder;

 private:
  // An empty row takes the order drawn for a call that carried it.
  void TakePendingOrder();
};
