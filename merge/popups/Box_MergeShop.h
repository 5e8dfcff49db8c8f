#pragma once
// One offer of the merge shop: its picture and badge, the reward amount, the buys left under the
// day's head ("DayBuyLimit") or the event's ("Buy_Count"), the price in red while the balance is
// short, and the sold mark once no buy is left. An offer above the board's level shows only its
// lock with the required level. Its picture opens the reward's information popup ("InvenInfo" for
// currencies and items, "ItemInfo" for furniture and costumes). Its buy button opens the confirm
// popup; the purchase grants the reward and then pays. A diamond offer pays and counts only once
// the server has accepted the diamonds, and while that request waits the offer takes no further
// purchase.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/model/Json_Model_MergeShop.h"
#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"
#include "state/records/Json_Client_MergeShop.h"

namespace engine::ui {
class Image;
class Text;
}
class MergeBoard;

class Box_MergeShop : public engine::Component {
 public:
  engine::Handle<engine::ui::Image> _icon;
  engine::Handle<engine::ui::Text> _qtyTMP, _countTMP, _priceTMP, _requireLvTMP;
  engine::Handle<engine::GameObject> _purchaseBtn, _sold, _lockPanel, _furnitureOwned;
  engine::Handle<engine::GameObject> _categoryIcon_Gift, _categoryIcon_Furniture, _categoryIcon_Customize,
      _categoryIcon_RemodelingDeco_FloorCookware;
  engine::Handle<engine::ui::Image> _levelIcon;

  void Init(const Json_Model_MergeShop& model, const std::string& currencyStr, MergeBoard* board, const std::string& lockIcon);
  bool CheckLock() const;
  void UpdateIcon();
  void UpdateText();
  void SetupFonts();
  void CheckSold();
  void CheckSibling();
  void OnTryPurchase();
  void ShowPurchasePopup();
  void Purchase(int32_t count);
  void EarnComplete();
  void UpdateBox();
  void ShowReward(const std::string& rewardValue);
  void OnShowItemInfo();
  engine::GameObject* GetTutorial_PurchaseBtn() const { return _purchaseBtn.Get(); }

  const Json_Model_MergeShop& Model() const { return _model; }
  const std::shared_ptr<Json_Client_MergeShop>& Client() const { return _client; }
  bool IsEvent() const { return _isEvent; }
  const std::string& EventCode() const { return _eventCode; }
  bool IsPurchasing() const { return _isPurchasing; }
  // The balance: the event's tokens (an event code), or the coffee beans (empty).
  static double Balance(const std::string& eventCode);
  // The cause of a purchase.
  std::string Cause() const;
  // "Coin", "Diamond", "Gift_Yarn", a furniture or costume code: the icon name of a reward.
  static std::string ItemName(const std::vector<std::string>& itemData);

  static Box_MergeShop* Make(engine::GameObject* parent, std::string name);

 private:
  Json_Model_MergeShop _model;
  std::shared_ptr<Json_Client_MergeShop> _client;
  std::vector<std::string> _itemData;
  int32_t _itemIndex = -1;
  std::string _itemName;
  int32_t _itemQty = -1;
  int32_t _itemPrice = -1;
  std::string _rewardValue;
  std::string _currencyStr;
  MergeBoard* _mergeBoard = nullptr;  // read only while the shop is built
  bool _isEvent = false;
  std::string _eventCode;
  int32_t _boardLevel = 1;
  int32_t _purchaseCount = 0;
  bool _isPurchasing = false;
};
