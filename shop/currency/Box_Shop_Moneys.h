#pragma once
// One offer of the currency shop, bound to a row of the money-slot table by _index. Advert boxes
// (those with an advert button) give their currency for a rewarded advert, three times a day; the
// count of the day lives in the player row (coins ShopAdCoinCount, diamonds ShopAdDiamondCount,
// furniture coins ShopAdFurnitureCoinCount). Offers paid with diamonds open the confirmation
// "Purchase_Currency"; a diamond package (ProductID set) is bought through the store, and its
// completion opens only once the store reports the purchase complete.
#include <cstdint>
#include <limits>
#include <string>

#include "data/model/Json_Model_ShopMoneySlot.h"
#include "engine/core/Component.h"
#include "state/MoneyType.h"

namespace engine::ui {
class Text;
}
class ShopMoneysPanel;

class Box_Shop_Moneys : public engine::Component {
 public:
  static constexpr int32_t kAdMax = 3;

  std::string ProductID;
  MoneyType Currency = MoneyType::Coin;
  engine::ui::Text* _valueTMP = nullptr;
  engine::ui::Text* _priceTMP = nullptr;
  engine::ui::Text* _adcountTMP = nullptr;
  engine::GameObject* _btnAd = nullptr;
  engine::GameObject* _soldObj = nullptr;
  engine::GameObject* _notice = nullptr;
  int32_t Value = 0;
  int32_t Price = 0;
  bool InApp = false;
  ShopMoneysPanel* _moneysPanel = nullptr;
  bool _isSoldOut = false;
  int32_t _index = 0;
  Json_Model_ShopMoneySlot _data;

  void Start() override { Init(); }

  void Init();
  void SetAD();
  void SetNotAD();
  void SetupFonts();
  void CheckSoldOut();
  void ViewAD();
  void CompleteAD();
  void View_AD_Complete();
  void OnSelected();
  void OnProcess();

  bool IsAD() const { return _btnAd != nullptr; }
  bool NoticeEnable() const { return !_isSoldOut; }
  int32_t Index() const { return _index; }
  // Adverts watched today for the box's currency; other currencies read as the largest int.
  int32_t _adCount() const;
  void _adCount(int32_t count);
  // One more advert of that currency watched today, saved.
  static void CountAdvert(MoneyType currency);

 private:
  void LoadRow();
};
