#pragma once
// The completion of a currency-shop offer ("Shop_Complete_Moneys"): when it starts it takes the
// currency panel's current box, shows its currency's icon and, 0.5 s later (touches blocked),
// makes the grant: coins and furniture coins bought with diamonds through the server (the grant
// follows the server's acceptance), the coin and furniture-coin adverts locally, the diamond
// advert through the server (30 diamonds), a diamond package's diamonds as a balance refresh. It
// closes itself 1.5 s after the grant and has no back-key close. An advert's grant is owed in the
// player row from the advert's reward (GrantOfAdvert) until this popup makes it.
#include <cstdint>
#include <string>

#include "core/popups/PopupLayout.h"
#include "core/rewards/OwedGrants.h"
#include "engine/core/Object.h"
#include "state/MoneyType.h"

namespace engine::ui {
class Image;
}
class Box_Shop_Moneys;
class ShopMoneysPanel;

class Popup_Shop_Complete_Moneys : public SystemPopup {
 public:
  static constexpr float kGrantDelay = 0.5f;
  static constexpr float kCloseDelay = 1.5f;
  static constexpr double kAdDiamonds = 30;
  static constexpr int kAdCoinMinutes = 10;

  Popup_Shop_Complete_Moneys() : SystemPopup("Shop_Complete_Moneys") {}

  engine::ui::Image* _icon = nullptr;
  ShopMoneysPanel* _shopMoneysPanel = nullptr;
  MoneyType _currency = MoneyType::Coin;

  void OnEnable() override;
  void Update() override;

  // The grant of an advert box (the amount at this moment).
  static owed_grants::Grant GrantOfAdvert(const Box_Shop_Moneys& box);
  // The owed grant's key of an advert box's currency.
  static std::string AdvertGrantKey(MoneyType currency);

  void GetMoneys();
  void PurchaseComplete_Coin();
  void PurchaseComplete_FishCoin();
  void PurchaseComplete_Dia();

  static void Register();

 protected:
  // No back-key close.
  void OnHide() override {}

 private:
  void Begin();
  void CloseLater();

  bool _starting = false;
  engine::Handle<Box_Shop_Moneys> _box;
  // The box's amount when the grant was asked: a paid grant arrives even if the shop closed.
  int32_t _value = 0;
};
