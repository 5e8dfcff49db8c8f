#pragma once
// One sale slot of the salesman's popup: the good's icon, name and price (every good in
// diamonds), and its purchase button, its advert button (the advert slot) or the sold-out mark.
// The sold mark lives in the salesman slot record, so it survives scene changes while he stays.
// An item one more of which would pass the cap is offered as "Coin" for 100 instead.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/rewards/OwedGrants.h"
#include "data/model/Json_Model_Customize.h"
#include "data/model/Json_Model_Furniture.h"
#include "data/model/Json_Model_PlayerInventory.h"
#include "engine/core/Component.h"
#include "shop/gacha/GachaType.h"
#include "state/MoneyType.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui
class Popup_Salesman;

class Box_Salesman : public engine::Component {
 public:
  static constexpr int32_t kCoinPrice = 100;
  // The advert slot's good, owed from the advert's reward until the reveal grants it.
  static constexpr const char* kAdvertGrant = "SalesmanAD";
  static constexpr const char* kAdvertCause = "Purchase_Salesman";
  // The slot of that number bought, saved.
  static void MarkOwned(int32_t slotNum);

  engine::ui::Image* _icon = nullptr;
  engine::ui::Text* _nameTMP = nullptr;
  double _price = 0;
  engine::ui::Text* _priceTMP = nullptr;
  engine::ui::Text* _decoPointTMP = nullptr;
  engine::GameObject* _btnAD = nullptr;
  engine::GameObject* _btnPurchase = nullptr;
  engine::ui::Image* _btnPurchaseImage = nullptr;
  std::vector<std::string> _btnSprites;
  engine::GameObject* _sold = nullptr;
  int32_t Category = 0;
  std::string Attachment;
  std::string Design;
  bool IsAD = false;

  void Init(const std::optional<Json_Model_Furniture>& furniture, const std::optional<Json_Model_Customize>& customize,
            const std::optional<Json_Model_PlayerInventory>& item, int32_t slotNum);
  bool GetOwned() const;
  void SetFurniture();
  void SetCustomize();
  void SetItem();
  void SetPurchase(MoneyType type);
  void CheckOwned();
  void Disable();
  void TryPurchase();
  void Purchase();
  void ChangeOwned();
  // The advert was watched: the slot shows bought and the reveal grants its good.
  void CompleteAD();
  void PerformCustomize();
  void PerformFurniture();
  void PerformItem();
  void OnShowItemInfo();

  bool Owned() const { return _owned; }
  int32_t SlotNum() const { return _slotNum; }
  MoneyType CurrencyType() const { return _moneyType; }
  const std::optional<Json_Model_PlayerInventory>& Item() const { return _itemData; }

  static Box_Salesman* Make(engine::GameObject* parent, std::string name, bool isAD);

 private:
  void OpenReveal(GachaType type);
  owed_grants::Grant AdvertGood() const;

  std::optional<Json_Model_Furniture> _furnitureData;
  std::optional<Json_Model_Customize> _customizeData;
  std::optional<Json_Model_PlayerInventory> _itemData;
  MoneyType _moneyType = MoneyType::Diamond;
  Popup_Salesman* _salesmanPopup = nullptr;
  bool _owned = false;
  int32_t _slotNum = 0;
};
