#pragma once
// The package contents popup "IAPPurchase": the package's title, one Box_IAPList cell per reward
// and the buy button. The button stays disabled until the game server's product check answers
// "available" "True" (PurchaseEnable); a press then buys the package from the store through
// IAPManager, and only the store's completion grants the contents, lists them in "MailReward" and
// runs the opener's callback (IAPManager then closes this popup).
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "core/rewards/RewardData.h"
#include "core/popups/PopupLayout.h"
#include "data/model/PackageTableRow.h"
#include "engine/core/Component.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

// One reward of the contents list: icon, frame, title and content line.
class Box_IAPList : public engine::Component {
 public:
  static Box_IAPList* Make(engine::GameObject* parent, std::string name);

  engine::ui::Image* _icon = nullptr;
  engine::ui::Image* _boxImg = nullptr;
  std::string _boxSprites[2] = {"IAP_Box_Frame_0", "IAP_Box_Frame_1"};
  engine::ui::Text* _title = nullptr;
  engine::ui::Text* _content = nullptr;
  RewardData _rewardData;

  void Init(const RewardData& reward);
  void OnShowItemInfo();
};

class Popup_IAPPurchase : public SystemPopup {
 public:
  Popup_IAPPurchase() : SystemPopup("IAPPurchase") {}

  PackageTableRow _modelShop;
  bool _isEvent = false;
  std::vector<RewardData> _rewardDataList;
  engine::GameObject* _boxContent = nullptr;
  std::vector<Box_IAPList*> _iapBoxList;
  engine::ui::Text* _titleTMP = nullptr;
  engine::ui::Text* _priceTMP = nullptr;
  engine::ui::Button* _purchaseBtn = nullptr;
  std::string _productId;

  // A shop package row; InitEvent takes an event package row.
  void Init(const PackageTableRow& model, std::function<void()> callback);
  void InitEvent(const PackageTableRow& model, std::function<void()> callback);
  void InitPacked(std::tuple<PackageTableRow, std::function<void()>> args) {
    Init(std::get<0>(args), std::move(std::get<1>(args)));
  }
  void SetRewards();
  // The product check said the package may be bought.
  void PurchaseEnable();
  void OnPurchase();
  bool PurchaseEnabled() const;

  static std::vector<RewardData> Rewards(const std::string& rewardText);
  static void Register();

 private:
  void Bind(const PackageTableRow& model, std::function<void()> callback);
  std::function<void()> _callback;
};
