/*
 * Keeps a running coin total between Spawn, which starts it, and GainCoin, which pays it out.
 * Collecting leaves _value as it is; the next Spawn overwrites it.
 */
#include "restaurant/payment/Tip_Coin.h"

#include <algorithm>
#include <functional>

#include "core/Managers.h"
#include "core/PoolManager.h"
#include "core/UIManager.h"
#include "core/popups/StandInPopup.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/ShopDataHandler.h"
#include "missions/MissionManager.h"
#include "restaurant/FoodMarketManager.h"
#include "restaurant/payment/MoneyTextUI.h"
#include "state/GameManager.h"
#include "state/records/Json_Client_Player.h"

void Tip_Coin::Spawn(const engine::BigNumber& value) {
  _isConnected = true;
  // A tip of 0.4 becomes 1, while 3 stays 3.
  _value = value < 1.0 ? engine::BigNumber(1) : value;
  _count = 0;
  BuildEnableSequence(kSpawnScale);
}

void Tip_Coin::AddValue(const engine::BigNumber& value) {
  // _count leaves out the first tip: at 9 one more is accepted and makes 10, at 10 the call
  // returns before the punch and the sum.
  if (_count > kMaxAdded - 1) return;
  PunchScale(1, kSpawnScale);
  _value += value;
  _count += 1;
}

void Tip_Coin::AddToList() { AddTo(Managers::FoodMarket().TipCoinList, this); }

void Tip_Coin::RemoveFromList() { RemoveFrom(Managers::FoodMarket().TipCoinList, this); }

void Tip_Coin::GainCoin(bool hasEffect) {
  Managers::Mission().ReceiveReport("Get_Tip", 1, false);
  Managers::Game().GainMoney(MoneyType::Coin, _value, "CookwareTip", gameObject(), hasEffect, false, false);
  if (MoneyTextUI* text = Managers::Pool().GetMoneyTextUI()) {
    text->SetGUI(transform(), MoneyType::Coin, _value);
    text->Play();
  }
  Check_IAP_Package();
}

// Counts every collected pile, also after the offer. With kOfferAfter at 4, the fifth pile gives 5
// > 4 and opens it.
void Tip_Coin::Check_IAP_Package() {
  Json_Client_Player* player = Managers::Data().PlayerData();
  if (!player) return;
  player->IAP_Count_GetTip += 1;
  Managers::Data().Save(StorableDataType::Player, false);
  if (player->IAP_Count_GetTip > kOfferAfter && !player->IAP_Open_Cleaner) {
    // Set before the package is looked up, so the single chance is used up even when the package
    // is absent or cannot be bought.
    player->IAP_Open_Cleaner = true;
    const auto package = DataFinder::Shop().FindClientShopPackageBy(kTipCollectorPackage);
    if (package && package->Buy == 1) {
      const int32_t index = package->Index;
      Managers::UI().ShowPopupWith("IAPOpen", index, std::function<void()>());
    }
  }
  // The earlier save stored the new count; this one also stores the offer flag.
  Managers::Data().Save(StorableDataType::Player, false);
}
