#pragma once
// The event hub: one multicast event per kind of happening. Publishers raise an event when it has
// handlers; subscribers add themselves when created or enabled and remove themselves when disabled
// or destroyed. eSelected, eDeselected and eClicked are one-shot slots: a handler is stored by
// assignment (SetSlot) and the raiser empties the slot right after raising it (RaiseSlot).
#include "engine/event/Event.h"
#include "engine/math/BigNumber.h"
#include "restaurant/CookwareType.h"
#include "state/MoneyType.h"

class FoodMarketDeskTutorialHandler;

class ObserverManager {
 public:
  using Action = engine::Event<>;

  Action eSceneChange;
  Action eSelected;
  Action eDeselected;
  Action eClicked;
  Action eLoadClothes;
  Action eUpdateDaily;
  Action eUpdateWeekly;
  Action eUpdateArcadeRotation;
  Action eEnableCameraUI;
  Action eDisableCameraUI;
  Action ePlayerLevelUp;
  Action eHousingStart;
  Action eHousingEnd;
  Action eResidentStart;
  Action eResidentEnd;
  Action eGhostEnabled;
  Action eGhostDisabled;
  engine::Event<int> eUnpaused;
  Action eStartTutorial;
  Action eEndTutorial;
  Action eGrideViewON;
  Action eGrideViewOFF;
  Action eReadText;
  Action eNightModed;
  Action eDayModed;
  Action eApartFloorFocus;
  Action eApartFloorUnfocus;
  engine::Event<MoneyType> eGainMoneyByType;
  engine::Event<MoneyType> eUseMoneyByType;
  Action eGainMoney;
  Action eUseMoney;
  Action eGainToken;
  Action eUseToken;
  Action eGainFurniture;
  Action eGainCostume;
  Action eGainRecipe;
  Action eMainSceneExpanded;
  Action eCookMissionInit;
  Action eCookMissionFurniture;
  engine::Event<CookwareType> eCookwareEnabled;
  Action eCookwareOpend;
  Action eCookwareUpgraded;
  Action eChangeShopMode;
  Action eCheckAbility;
  Action eFurnitureBreak;
  Action eShowPopup;
  Action eHidePopup;
  Action eGainGachaExp;
  Action eGachaLevelUp;
  Action eEnemyDeaded;
  Action eMergeItemBeginDragged;
  Action eMergeItemEndDragged;
  Action eGainMergeExp;
  Action eMergeLevelUp;
  Action eMergeItemChanged;
  engine::Event<engine::BigNumber> eCookwareCoinGain;
  Action eFurniturePlacementUpdated;
  Action eChackNotification;
  Action eUpdateTimer;
  Action eEventNotice;
  engine::Event<FoodMarketDeskTutorialHandler*> eFoodMarketDeskTutorialHandlerCreated;
  // Money was taken off the wallet: raised before eUseMoneyByType and eUseMoney.
  Action eMoneyUseCheck;
  // The deco point total was counted again.
  Action eDecoPointCounted;
  // A handed-back record was applied: the friend collection ("Collect_Friend") and the resident
  // slots ("ResidentSlot").
  Action eFriendCollectionApplied;
  Action eResidentSlotApplied;

  // Empties every event except eResidentStart, eResidentEnd, eGainToken and eUseToken.
  void Clear();

  // One-shot slots: store a handler by assignment; raise and then empty.
  static void SetSlot(Action& slot, const void* owner, std::function<void()> handler);
  static void RaiseSlot(Action& slot);

  // Raises an event only when it has handlers, as publishers do.
  template <class E, class... A>
  static void Raise(E& event, A&&... args) {
    if (event.HasHandlers()) event.Invoke(std::forward<A>(args)...);
  }

  static constexpr int kEventCount = 65;
};
