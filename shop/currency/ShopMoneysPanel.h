#pragma once
// The shop's "Currency" tab: two sub-tabs, "Diamond" (diamond packages, the diamond advert box
// and the refund notice) and "Moneys" (coin and furniture-coin offers paid with diamonds, with an
// advert box each). The box being bought or rewarded is _curBox; the completion popup
// "Shop_Complete_Moneys" reads it when it starts and makes the grant.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "shop/popup/ShopPanel.h"

class Box_Shop_Moneys;
class ShopCategory;

class ShopMoneysPanel : public ShopPanel {
 public:
  static constexpr const char* kObjectName = "ShopMoneysPanel";
  static constexpr const char* kTemplatePath = "Prefabs/UI/Popup/Shop/Panels/Moneys Panel";

  engine::GameObject* _panel_Diamond = nullptr;
  engine::GameObject* _panel_Moneys = nullptr;
  // 0 the diamond advert box, 1 the coin advert box, 2 the furniture-coin advert box.
  std::vector<Box_Shop_Moneys*> _adBoxes;
  std::map<std::string, ShopCategory*, std::less<>> _categoryCurrencyDic;
  engine::GameObject* _refuntTMP = nullptr;
  engine::Handle<Box_Shop_Moneys> _curBox;

  void Awake() override;
  void Start() override { Refresh_ADCount(); }

  void SelectCategory(const std::string& categoryName);
  void OnSelectCategory(const std::string& categoryName);
  void Refresh_ADCount();
  void CheckNotice();
  void SelectedBox(Box_Shop_Moneys* box);
  void PurchaseCurrency();
  void PurchaseComplete();
  void Complete_ViewAd_Moneys(Box_Shop_Moneys* box);

  const std::string& CurrentCategory() const { return _curCurrencyCategoryName; }

  static void Register();
  // The store products the diamond boxes sell, with the money slot each one shows.
  static std::vector<std::pair<std::string, int32_t>> DiamondProducts();

 private:
  ShopCategory* _seletedCategoryInCurrency = nullptr;
  std::string _curCurrencyCategoryName;
};
