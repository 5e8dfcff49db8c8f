/*
 * Runs one delivery slot from its order through the wait to the reward. Init loads the slot's
 * record and prepares the timer; CheckCondition then derives the state from record, level and
 * remaining time, and OnSeleted acts on that state. Init has to come first, because the waiting
 * states use the timer without checking it. Confirming a delivery or a reroll sets IsProcessing,
 * plays a tween sequence and ends in a wait. When the time is up, a delivery offers its reward,
 * while a reroll goes directly to Reset and the next order.
 */
#include "shop/delivery/DeliveryController.h"

#include <fmt/format.h>

#include <cmath>

#include "core/AudioManager.h"
#include "core/DeferredCallHelper.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/TimeKeeper.h"
#include "core/TimeManager.h"
#include "core/UIManager.h"
#include "core/popups/StandInPopup.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/GeneralDataHandler.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "missions/TutorialManager.h"
#include "shop/delivery/DeliveryOrder.h"
#include "shop/delivery/DeliveryPanel.h"
#include "shop/delivery/DeliveryPopupMylar.h"
#include "shop/delivery/Popup_Delivery.h"
#include "shop/delivery/Popup_DeliverySlotPurchaseConfirm.h"
#include "shop/delivery/Popup_DeliveryTime.h"
#include "shop/delivery/Popup_RotationConfirm_Delivery.h"
#include "state/GameManager.h"
#include "state/StorableDataType.h"
#include "state/records/Json_Client_Delivery.h"
#include "state/records/Json_Client_Player.h"

namespace tw = engine::tween;

namespace {

void SaveDelivery() { Managers::Data().Save(StorableDataType::Delivery, false); }

}  // namespace

// The overlay is searched for under the popup, inactive children included, since it may be hidden
// at this point. The balloon is taken as the first child of the box, so that child order must be
// kept.
void DeliveryController::Awake() {
  _deliveryPopup = gameObject()->GetComponentInParent<Popup_Delivery>();
  if (_deliveryPopup) _mylar = _deliveryPopup->gameObject()->GetComponentInChildren<DeliveryPopupMylar>(true);
  if (_boxAnimator) {
    engine::GameObject* box = _boxAnimator->gameObject();
    _boxRect = box->GetComponent<engine::ui::RectTransform>();
    if (engine::GameObject* balloon = box->FirstChild()) _balloonRect = balloon->GetComponent<engine::ui::RectTransform>();
  }
}

void DeliveryController::Start() {
  FontManager& fonts = Managers::Font();
  for (engine::ui::Text* label : {_requiredLevelTMP, _rewardQtyTMP, _timeTMP})
    if (label) fonts.SetupFont(*label);
}

// Stops a running flight or reroll, so the sequence does not go on moving objects of a destroyed
// slot.
void DeliveryController::OnDestroy() {
  if (_deliverySeq) _deliverySeq->Kill();
}

// The saved time is kept under this name, for example DeliveryController_2 for index 2. Delivery
// and reroll waits share it, so a slot has one timer and runs one wait at a time.
std::string DeliveryController::TimerName() const {
  return fmt::format("DeliveryController_{0}", _deliveryData ? _deliveryData->Index : _deliverySlotIndex);
}

// The order is rolled once and kept, so repeated calls return the same lines until TakeNextOrder
// uses them up.
const std::vector<DeliveryOrderLine>& DeliveryController::NextOrder() {
  if (!_nextOrder) _nextOrder = delivery_order::NewOrder();
  return *_nextOrder;
}

std::vector<DeliveryOrderLine> DeliveryController::TakeNextOrder() {
  // This must be a copy: NextOrder returns a reference into _nextOrder, which the next line
  // empties.
  std::vector<DeliveryOrderLine> order = NextOrder();
  _nextOrder.reset();
  return order;
}

// Moves an order that was already rolled into the record, and only if the record has none, so an
// open order is never overwritten. It does not roll a new one. Names and quantities are stored as
// two joined strings that must stay in the same order.
void DeliveryController::TakePendingOrder() {
  if (!_nextOrder || !_deliveryData || !_deliveryData->Furniture.empty()) return;
  const std::vector<DeliveryOrderLine> order = TakeNextOrder();
  _deliveryData->Furniture = delivery_order::JoinNames(order);
  _deliveryData->Qty = delivery_order::JoinQtys(order);
}

int32_t DeliveryController::Index() const { return _deliveryData ? _deliveryData->Index : _deliverySlotIndex; }

int32_t DeliveryController::RemainingTime() const { return _timeKeeper ? _timeKeeper->RemainingTime() : 0; }

// The popup is looked up again in case Awake found none. A slot without a record keeps a null
// _deliveryData, which CheckCondition shows as NeedToPurchase.
void DeliveryController::Init() {
  if (!_deliveryPopup) _deliveryPopup = gameObject()->GetComponentInParent<Popup_Delivery>();
  _deliveryData = DataFinder::General().FindDelivery(_deliverySlotIndex);
  SetTimeKeeper();
}

void DeliveryController::SetTimeKeeper() {
  if (!_timeKeeper) {
    _timeKeeper = gameObject()->GetComponent<TimeKeeper>();
    if (!_timeKeeper) _timeKeeper = gameObject()->AddComponent<TimeKeeper>();
  }
  const bool reroll = _deliveryData && _deliveryData->IsReroll;
  // The timer is unbound before it gets its new name and length, and each handler is removed
  // before it is added, so repeated Init calls do not make one tick or completion fire twice.
  _timeKeeper->Unbind();
  _timeKeeper->Init(TimerName(), reroll ? kThirtyMinutes : kFourHour);
  _timeKeeper->eElapsed.Remove(this);
  _timeKeeper->eElapsed.Add(this, [this] { UpdateTimeText(); });
  _timeKeeper->eTimeCompleted.Remove(this);
  _timeKeeper->eTimeCompleted.Add(this, [this] { TimeCompleted(); });
  // The saved clock time is applied only when a wait was running; an idle slot has none to resume.
  if (_deliveryData && (_deliveryData->IsReroll || _deliveryData->IsDelivering)) _timeKeeper->ApplyUnixTime();
}

// Deliveryable here just means the slot is not locked; the caller goes on to check for a running
// delivery.
DeliverySlotState DeliveryController::LockedState() const {
  return _deliveryData && _deliveryData->Lock ? DeliverySlotState::NotPurchased : DeliverySlotState::Deliveryable;
}

// The order of the tests matters. A reroll comes before the level and lock checks, and the level
// before the lock, so a locked slot above the player's level shows the level it needs. A missing
// player record counts as level 1.
void DeliveryController::CheckCondition() {
  const Json_Client_Player* player = Managers::Data().PlayerData();
  const int32_t level = player ? player->Level : 1;
  if (!_deliveryData) {
    SetState(DeliverySlotState::NeedToPurchase);
  } else if (_deliveryData->IsReroll && RemainingTime() <= 0) {
    // Reset clears IsReroll and calls CheckCondition again, so the second pass cannot come back
    // here. The return keeps this outer pass from going on after it.
    Reset();
    return;
  } else if (_deliveryData->IsReroll) {
    PerformReroll();
  } else if (level < _requiredLevel) {
    PerformLowLevel();
  } else if (const DeliverySlotState locked = LockedState(); locked != DeliverySlotState::Deliveryable) {
    SetState(locked);
  } else if (_deliveryData->IsDelivering && RemainingTime() <= 0) {
    PerformCompletionReward();
  } else if (_deliveryData->IsDelivering) {
    PerformWaitingForTime();
  } else {
    SetState(DeliverySlotState::Deliveryable);
  }
  if (_panel) _panel->Disable();
}

void DeliveryController::SetState(DeliverySlotState state) {
  // Hides the listed displays before showing one, so a new state object must also be added to
  // _stateObjects or it stays visible.
  for (engine::GameObject* display : _stateObjects)
    if (display) display->SetActive(false);
  engine::GameObject* shown = nullptr;
  switch (state) {
    case DeliverySlotState::Deliveryable: shown = _deliveryableState; break;
    case DeliverySlotState::LowLevel: shown = _lowLevelState; break;
    case DeliverySlotState::NotPurchased: shown = _notPurchasedState; break;
    case DeliverySlotState::NeedToPurchase: shown = _needToPurchaseState; break;
    case DeliverySlotState::WaitingForTime: shown = _waitingForTimeState; break;
    case DeliverySlotState::CompletionReward: shown = _completionRewardState; break;
  }
  if (shown) shown->SetActive(true);
  _state = state;
}

void DeliveryController::PerformLowLevel() {
  SetState(DeliverySlotState::LowLevel);
  if (_requiredLevelTMP) _requiredLevelTMP->SetText(engine::text::FormatInt(_requiredLevel));
}

// Used both when a running delivery is restored and at the end of the box's flight, so it may find
// IsDelivering already set. Binding the timer starts the updates that refresh the text.
void DeliveryController::PerformWaitingForTime() {
  SetState(DeliverySlotState::WaitingForTime);
  if (!_deliveryData) return;
  _deliveryData->IsDelivering = true;
  SaveDelivery();
  _timeKeeper->Init(TimerName(), kFourHour);
  _timeKeeper->Bind();
  // Delivery and reroll share the same waiting display; the gift icon tells them apart, as only a
  // delivery ends in a reward.
  if (_waitingForTimeGiftIcon) _waitingForTimeGiftIcon->SetActive(true);
}

// The shorter wait for a new order, also used to resume one that was running. It sets IsReroll,
// which makes TimeCompleted reset the slot and give no reward.
void DeliveryController::PerformReroll() {
  SetState(DeliverySlotState::WaitingForTime);
  if (!_deliveryData) return;
  _deliveryData->IsReroll = true;
  SaveDelivery();
  _timeKeeper->Init(TimerName(), kThirtyMinutes);
  _timeKeeper->Bind();
  if (_waitingForTimeGiftIcon) _waitingForTimeGiftIcon->SetActive(false);
}

void DeliveryController::PerformCompletionReward() { SetState(DeliverySlotState::CompletionReward); }

void DeliveryController::UpdateTimeText() {
  if (!_timeTMP) return;
  const int32_t left = RemainingTime();
  // The remaining time can pass below zero before the completion is handled, so it is shown as 0
  // at the lowest.
  _timeTMP->SetText(TimeManager::ConvertTimeText(left < 0 ? 0 : left));
}

void DeliveryController::TimeCompleted() {
  if (_deliveryData && _deliveryData->IsReroll) Reset();
  else PerformCompletionReward();
}

// Empties the slot for its next order after a collected reward or a finished reroll. The timer is
// stopped first and both flags are cleared before CheckCondition, which would otherwise pick a
// waiting or reward state again.
void DeliveryController::Reset() {
  if (_timeKeeper) {
    _timeKeeper->Unbind();
    _timeKeeper->ResetTime();
  }
  if (_deliveryData) {
    _deliveryData->Furniture.clear();
    _deliveryData->Qty.clear();
    _deliveryData->IsDelivering = false;
    _deliveryData->IsReroll = false;
    // Comes after the clearing, because it fills only a record without an order. If no order was
    // rolled ahead, the fields stay empty at this point.
    TakePendingOrder();
  }
  SaveDelivery();
  // Back to the delivery target for the next order's wait.
  if (_timeKeeper) _timeKeeper->Init(TimerName(), kFourHour);
  if (_panel && _deliveryData) _panel->Init(this, _deliveryData);
  CheckCondition();
}

// Taps are ignored while an animation is running. In the tutorial only the slot with
// kTutorialSlotIndex responds, so the player cannot leave the lesson's path.
bool DeliveryController::TakesTaps() const {
  if (IsProcessing) return false;
  return !Managers::Tutorial().IsTutorial || Index() == kTutorialSlotIndex;
}

void DeliveryController::OnSeleted() {
  if (!TakesTaps()) return;
  PlayButtonSound();
  // Acts on the state last set by SetState, not on a fresh look at the record, so changes to the
  // record need a CheckCondition before they affect taps.
  switch (_state) {
    case DeliverySlotState::Deliveryable:
      if (_deliveryPopup) _deliveryPopup->SelectController(this);
      break;
    case DeliverySlotState::LowLevel: ShakeTheLock(); break;
    case DeliverySlotState::NotPurchased: ShowPurchasePopup(); break;
    case DeliverySlotState::NeedToPurchase: break;
    case DeliverySlotState::WaitingForTime: ShopSkipTimePopup(); break;
    case DeliverySlotState::CompletionReward: CollectReward(); break;
  }
}

void DeliveryController::CollectReward() {
  // The reward is given while the record still holds the delivered order; Reset then wipes it.
  GainReward();
  Reset();
}

void DeliveryController::ShowRewardPopup() { Managers::Data().ShowReward(_rewardList); }

void DeliveryController::Seleted() {
  BoxOpen();
  ShowPanel();
  if (_mylar) {
    // The overlay is moved before it is enabled, so it does not flash at the slot selected before.
    _mylar->MoveTo(this);
    _mylar->Enable();
  }
}

void DeliveryController::Deseleted() {
  CloseBox();
  if (_panel) _panel->Disable();
}

void DeliveryController::ShowPanel() {
  if (!_panel || !_deliveryData) return;
  _panel->Init(this, _deliveryData);
  _panel->Enable();
}

void DeliveryController::BoxOpen() {
  // The animation is played only on a box that is visible; in other states its display may be
  // switched off.
  if (_boxAnimator && _boxAnimator->gameObject()->activeInHierarchy()) _boxAnimator->Play("Open");
}

void DeliveryController::CloseBox() {
  if (_boxAnimator && _boxAnimator->gameObject()->activeInHierarchy()) _boxAnimator->Play("Close");
}

void DeliveryController::ShakeTheLock() {
  if (!_lockRect) return;
  tw::SequencePtr shake = tw::MakeSequence();
  shake->Append(tw::PunchAnchorPos(*_lockRect, {0, 20}, 0.2f, 10, 1));
  // Joined to the punch, so both start together: the shift lasts 0.2 s and the turn around the z
  // axis 0.4 s.
  shake->Join(tw::ShakeRotation(_lockRect->transform(), 0.4f, {0, 0, 20}, 20));
}

void DeliveryController::ShowPurchasePopup() {
  engine::Handle<DeliveryController> self(this);
  Managers::UI().ShowPopupThen<Popup_DeliverySlotPurchaseConfirm>(
      "DeliverySlotPurchaseConfirm", [self](Popup_DeliverySlotPurchaseConfirm& popup) { popup.Init(self.Get()); });
}

void DeliveryController::ShopSkipTimePopup() {
  // A reroll wait has the same state but no skip popup, so only a running delivery gets past this
  // line.
  if (!_deliveryData || !_deliveryData->IsDelivering) return;
  engine::Handle<DeliveryController> self(this);
  Managers::UI().ShowPopupThen<Popup_DeliveryTime>("DeliveryTime",
                                                   [self](Popup_DeliveryTime& popup) { popup.Init(self.Get()); });
}

// Two callbacks are nested: the outer one prepares the popup once it is shown, the inner one runs
// on confirmation. Both go through the handle, and RerollProcessing checks the slot again, since
// its state may have changed while the popup was open.
void DeliveryController::ShowRerollPopup() {
  PlayButtonSound();
  TutorialManager& tutorial = Managers::Tutorial();
  if (tutorial.IsTutorial && !tutorial.ContainsKeyByTouch(TutorialKey::None)) return;
  if (IsProcessing) return;
  engine::Handle<DeliveryController> self(this);
  Managers::UI().ShowPopupThen<Popup_RotationConfirm_Delivery>("RotationConfirm_Delivery",
                                                               [self](Popup_RotationConfirm_Delivery& popup) {
                                                                 popup.Init([self] {
                                                                   if (DeliveryController* slot = self.Get())
                                                                     slot->RerollProcessing();
                                                                 });
                                                               });
}

// Unlocks the slot but charges nothing, so payment belongs to the caller. The waiting order is put
// in before the save, so the unlocked slot and its order are stored together.
void DeliveryController::PurchaseProcessing() {
  if (!_deliveryData) return;
  _deliveryData->Lock = false;
  TakePendingOrder();
  if (_panel) _panel->Init(this, _deliveryData);
  SaveDelivery();
  CheckCondition();
}

// Shared start of delivery and reroll. IsProcessing blocks taps and a second start until the
// sequence clears it; the timer is reset here, before the new wait sets it up again.
void DeliveryController::BeginProcessing() {
  IsProcessing = true;
  if (_timeKeeper) _timeKeeper->ResetTime();
  if (_deliveryPopup) _deliveryPopup->DeselectController();
  if (_mylar) _mylar->Disable();
}

void DeliveryController::RerollProcessing() {
  // Rejects a slot that is already animating or waiting, so a repeated confirmation cannot drop an
  // order that is under way.
  if (IsProcessing || !_deliveryData || _deliveryData->IsDelivering || _deliveryData->IsReroll) return;
  BeginProcessing();
  if (_panel) _panel->Disable();
  engine::Handle<DeliveryController> self(this);
  if (_deliverySeq) _deliverySeq->Kill();
  _deliverySeq = tw::MakeSequence();
  _deliverySeq->AppendCallback([self] {
    if (DeliveryController* slot = self.Get()) slot->CloseBox();
  });
  _deliverySeq->AppendInterval(kRerollSeconds);
  _deliverySeq->AppendCallback([self] {
    DeliveryController* slot = self.Get();
    if (!slot || !slot->_deliveryData) return;
    // The old order is kept until the closing animation is over. PerformReroll then saves the
    // emptied order together with IsReroll, so the stored record never shows one without the
    // other.
    slot->_deliveryData->Furniture.clear();
    slot->_deliveryData->Qty.clear();
    slot->PerformReroll();
    slot->IsProcessing = false;
  });
}

// Works in two parts: the furniture is used and the wait recorded right away, then the sequence
// closes the box, flies it off and shows the waiting display. Closing the app during the flight
// therefore does not undo the delivery.
void DeliveryController::DeliveryProcessing() {
  if (IsProcessing || !_deliveryData || _deliveryData->IsDelivering || _deliveryData->IsReroll) return;
  BeginProcessing();
  // The furniture is handed over and the wait starts in the frame the delivery is confirmed (the
  // frame that reports it), the timer's first stamp and the records saved together; the box's
  // flight only shows it.
  UseFurniture();
  _deliveryData->IsDelivering = true;
  if (_timeKeeper) _timeKeeper->Init(TimerName(), kFourHour);
  SaveDelivery();
  Managers::Data().Save(StorableDataType::SavedTime, false);
  if (_balloonRect) _balloonRect->gameObject()->SetActive(true);
  // The flight changes the box's position, so both starting positions are kept and put back when
  // the sequence completes.
  const engine::Vector2 boxAt = _boxRect ? _boxRect->anchoredPosition : engine::Vector2{};
  const engine::Vector2 balloonAt = _balloonRect ? _balloonRect->anchoredPosition : engine::Vector2{};
  engine::Handle<DeliveryController> self(this);
  if (_deliverySeq) _deliverySeq->Kill();
  _deliverySeq = tw::MakeSequence();
  _deliverySeq->AppendCallback([self] {
    if (DeliveryController* slot = self.Get()) slot->CloseBox();
  });
  _deliverySeq->AppendInterval(1);
  _deliverySeq->AppendCallback([self] {
    // The animator is switched off after the second given to the closing animation, so it cannot
    // drive the box while the tween moves it.
    if (DeliveryController* slot = self.Get(); slot && slot->_boxAnimator) slot->_boxAnimator->SetEnabled(false);
  });
  if (_boxRect) {
    // Dividing the distance by the speed keeps the speed the same from any starting height. With a
    // flight height of 900, a box at -100 and a speed of 500, the flight takes 1000 / 500 = 2
    // seconds.
    const float distance = std::abs(kFlightHeight - boxAt.y);
    _deliverySeq->Append(tw::AnchorPosY(*_boxRect, kFlightHeight, distance / kFlightSpeed));
  }
  _deliverySeq->AppendCallback([self] {
    DeliveryController* slot = self.Get();
    if (!slot) return;
    // The timer was already set up when the delivery was confirmed; here it is bound, so the
    // countdown text appears only after the flight.
    slot->PerformWaitingForTime();
    slot->CheckTutorial();
  });
  _deliverySeq->OnComplete([self, boxAt, balloonAt] {
    DeliveryController* slot = self.Get();
    if (!slot) return;
    // Puts box and balloon back for the next order. IsProcessing is cleared last, so taps are
    // accepted only when everything is in place again.
    if (slot->_boxRect) slot->_boxRect->anchoredPosition = boxAt;
    if (slot->_balloonRect) {
      slot->_balloonRect->anchoredPosition = balloonAt;
      slot->_balloonRect->gameObject()->SetActive(false);
    }
    if (slot->_boxAnimator) slot->_boxAnimator->SetEnabled(true);
    if (slot->_panel) slot->_panel->Disable();
    slot->IsProcessing = false;
  });
}

void DeliveryController::UseFurniture() {
  if (!_deliveryData) return;
  GameManager& game = Managers::Game();
  // Reads the two joined strings back as lines and uses up each one in turn. The order must still
  // be in the record, so this has to run before anything clears it.
  for (const DeliveryOrderLine& line : delivery_order::ReadLines(_deliveryData->Furniture, _deliveryData->Qty))
    game.UseFurniture(line.name, line.qty, "Use_Delivery", true);
}

void DeliveryController::CheckTutorial() {
  if (!Managers::Tutorial().ContainsKey(TutorialKey::Delivery)) return;
  // The lesson moves on half a second later. The callback uses nothing of this slot, so it still
  // runs if the delivery popup has been closed by then.
  DeferredCallHelper::DelayCallBack(0.5f, [] { Managers::Tutorial().NextTutorial(false); }, true);
}
