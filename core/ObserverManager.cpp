/*
 * Empties the hub's events in bulk and implements the one-shot slots. SetSlot and RaiseSlot work
 * on whichever event the caller passes in, so the one-shot behaviour lies in using these two
 * calls, not in the event's type.
 */
#include "core/ObserverManager.h"

// The events are listed by hand, so a new event needs its own line here, or its handlers stay
// registered after a clear.
void ObserverManager::Clear() {
  eSceneChange.Clear();
  eSelected.Clear();
  eDeselected.Clear();
  eClicked.Clear();
  eLoadClothes.Clear();
  eUpdateDaily.Clear();
  eUpdateWeekly.Clear();
  eUpdateArcadeRotation.Clear();
  eEnableCameraUI.Clear();
  eDisableCameraUI.Clear();
  ePlayerLevelUp.Clear();
  eHousingStart.Clear();
  eHousingEnd.Clear();
  // eResidentStart and eResidentEnd keep their handlers across scene changes.
  eGhostEnabled.Clear();
  eGhostDisabled.Clear();
  eUnpaused.Clear();
  eStartTutorial.Clear();
  eEndTutorial.Clear();
  eGrideViewON.Clear();
  eGrideViewOFF.Clear();
  eReadText.Clear();
  eNightModed.Clear();
  eDayModed.Clear();
  eApartFloorFocus.Clear();
  eApartFloorUnfocus.Clear();
  eGainMoneyByType.Clear();
  eUseMoneyByType.Clear();
  eGainMoney.Clear();
  eUseMoney.Clear();
  // eGainToken and eUseToken keep their handlers across scene changes.
  eGainFurniture.Clear();
  eGainCostume.Clear();
  eGainRecipe.Clear();
  eMainSceneExpanded.Clear();
  eCookMissionInit.Clear();
  eCookMissionFurniture.Clear();
  eCookwareEnabled.Clear();
  eCookwareOpend.Clear();
  eCookwareUpgraded.Clear();
  eChangeShopMode.Clear();
  eCheckAbility.Clear();
  eFurnitureBreak.Clear();
  eShowPopup.Clear();
  eHidePopup.Clear();
  eGainGachaExp.Clear();
  eGachaLevelUp.Clear();
  eEnemyDeaded.Clear();
  eMergeItemBeginDragged.Clear();
  eMergeItemEndDragged.Clear();
  eGainMergeExp.Clear();
  eMergeLevelUp.Clear();
  eMergeItemChanged.Clear();
  eCookwareCoinGain.Clear();
  eFurniturePlacementUpdated.Clear();
  eChackNotification.Clear();
  eUpdateTimer.Clear();
  eEventNotice.Clear();
  eFoodMarketDeskTutorialHandlerCreated.Clear();
  eMoneyUseCheck.Clear();
  eDecoPointCounted.Clear();
  eFriendCollectionApplied.Clear();
  eResidentSlotApplied.Clear();
}

void ObserverManager::SetSlot(Action& slot, const void* owner, std::function<void()> handler) {
  // Clearing first turns Add into an assignment: a second SetSlot replaces the earlier handler,
  // whoever owned it.
  slot.Clear();
  slot.Add(owner, std::move(handler));
}

void ObserverManager::RaiseSlot(Action& slot) {
  if (!slot.HasHandlers()) return;
  slot.Invoke();
  // Emptying comes after the call, so a handler that stores a new one in the same slot while it
  // runs loses it here.
  slot.Clear();
}
