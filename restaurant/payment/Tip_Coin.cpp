#include "restaurant/payment/Tip_Coin.h"

#include <functional>

#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/PoolManager.h"
#include "core/UIManager.h"
#include "core/popups/StandInPopup.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/ShopDataHandler.h"
#include "missions/MissionManager.h"
#include "restaurant/FoodMarketManager.h"
#include "restaurant/payment/MoneyTextUI.h"
#include "restaurant/payment/TipDrop.h"
#include "state/GameManager.h"
#include "state/records/Json_Client_Player.h"

void Tip_Coin::OnDestroy() {
  if (_enableSeq) _enableSeq->Kill();
  if (_punch) _punch->Kill();
}

bool Tip_Coin::IsEnableAnimationPlaying() const { return _enableSeq && _enableSeq->IsPlaying(); }

void Tip_Coin::Spawn(const engine::BigNumber& value) {
  _isConnected = true;
  _value = value < 1.0 ? engine::BigNumber(1) : value;
  _count = 0;
  if (!_enableSeq) {
    _enableSeq = tipdrop::BuildAppearSequence(*gameObject(), kSpawnScale, kAppearSeconds);
    _enableSeq->Pause();
  }
}

void Tip_Coin::AddValue(const engine::BigNumber& value) {
  if (_count > kMaxAdded - 1) return;
  _punch = tipdrop::Punch(*gameObject(), 1, kSpawnScale, kAppearSeconds, _punch);
  _value += value;
  _count += 1;
}

void Tip_Coin::Enable() {
  IsActivated = true;
  IsTouchable = true;
  gameObject()->SetActive(true);
  tipdrop::AddTo(Managers::FoodMarket().TipCoinList, this);
  if (_enableSeq) _enableSeq->Restart();
}

void Tip_Coin::Disable() {
  IsActivated = false;
  gameObject()->SetActive(false);
  tipdrop::RemoveFrom(Managers::FoodMarket().TipCoinList, this);
}

void Tip_Coin::StartSuckIn() { IsTouchable = false; }

void Tip_Coin::Selected() {
  if (!IsTouchable || !tipdrop::TapAccepted()) return;
  tipdrop::PlayTapSound();
  IsTouchable = false;
  GainCoin(true);
  Disable();
}

void Tip_Coin::GainCoin(bool hasEffect) {
  Managers::Mission().ReceiveReport("Get_Tip", 1, false);
  Managers::Game().GainMoney(MoneyType::Coin, _value, "CookwareTip", gameObject(), hasEffect, false, false);
  if (MoneyTextUI* text = Managers::Pool().GetMoneyTextUI()) {
    text->SetGUI(transform(), MoneyType::Coin, _value);
    text->Play();
  }
  Check_IAP_Package();
}

void Tip_Coin::Check_IAP_Package() {
  Json_Client_Player* player = Managers::Data().PlayerData();
  if (!player) return;
  player->IAP_Count_GetTip += 1;
  Managers::Data().Save(StorableDataType::Player, false);
  if (player->IAP_Count_GetTip > kOfferAfter && !player->IAP_Open_Cleaner) {
    player->IAP_Open_Cleaner = true;
    const auto package = DataFinder::Shop().FindClientShopPackageBy(kTipCollectorPackage);
    if (package && package->Buy == 1) {
      const int32_t index = package->Index;
      Managers::UI().ShowPopup("IAPOpen", [index] {
        SendPopupInit(Managers::UI().Popups().Instance("Popup_IAPOpen"), index, std::function<void()>());
      });
    }
  }
  Managers::Data().Save(StorableDataType::Player, false);
}

void Tip_Coin::Subscribe() {
  ObserverManager& hub = Managers::Observer();
  engine::Handle<Tip_Coin> self(this);
  ObserverManager::SetSlot(hub.eSelected, this, [self] {
    if (self) self->Selected();
  });
  ObserverManager::SetSlot(hub.eDeselected, this, [self] {
    if (self) self->Deselected();
  });
}

int32_t Tip_Coin::GetLayer() { return tipdrop::kLayer; }
float Tip_Coin::GetYPos() { return tipdrop::kYPos; }

bool Tip_Coin::IsPoolable() const { return !_isConnected; }
