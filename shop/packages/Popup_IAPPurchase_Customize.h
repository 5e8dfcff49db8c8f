#pragma once
// The costume and remodeling package contents popup "IAPPurchase_Customize": the package's banner
// and title, one Box_IAPList_Customize cell per reward (costume and decoration sets listed piece
// by piece after the plain rewards) and the buy button, enabled by the product check. Only the
// store's completion grants the contents and runs the opener's callback.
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

class Box_IAPList_Customize : public engine::Component {
 public:
  static Box_IAPList_Customize* Make(engine::GameObject* parent, std::string name);

  engine::ui::Image* _icon = nullptr;
  engine::ui::Text* _valueTMP = nullptr;
  RewardData _rewardData;

  void Init(const RewardData& reward);
  void OnShowItemInfo();
};

class Popup_IAPPurchase_Customize : public SystemPopup {
 public:
  Popup_IAPPurchase_Customize() : SystemPopup("IAPPurchase_Customize") {}

  PackageTableRow _model;
  std::vector<RewardData> _rewardDataList;
  engine::GameObject* _boxContent = nullptr;
  std::vector<Box_IAPList_Customize*> _iapBoxList;
  engine::ui::Image* _banner = nullptr;
  engine::ui::Text* _titleTMP = nullptr;
  engine::ui::Text* _priceTMP = nullptr;
  engine::ui::Button* _purchaseBtn = nullptr;
  std::string _productId;

  void Init(const PackageTableRow& model, const std::string& banner, std::function<void()> callback);
  void SetRewards();
  void PurchaseEnable();
  bool PurchaseEnabled() const;
  void OnPurchase();

  // The plain groups of a reward text, then every costume of its "SetCustomize" groups, then every
  // decoration of its "SetRemodeling" groups.
  static std::vector<RewardData> Rewards(const std::string& rewardText);
  static void Register();

 private:
  std::function<void()> _callback;
};
