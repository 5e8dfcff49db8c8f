#pragma once
// One item package of the "Currency" sub-tab (and of the offer popup "IAPOpen" for packages from
// 2000): title, the two-line buy count, up to four reward cells, the price or "Free", the sold
// marker and the red dot. A paid package is bought through "IAPPurchase"; the free daily package
// (no product id, "Free" in its code) is claimed through the server's diamond road, one claim at a
// time.
#include <memory>
#include <string>
#include <vector>

#include "core/rewards/RewardData.h"
#include "data/model/PackageTableRow.h"
#include "engine/core/Component.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui
struct Json_Client_ShopPackage;

class Box_NormalPackage_Currency : public engine::Component {
 public:
  static constexpr int32_t kFreeDiamonds = 30;
  static constexpr const char* kFreeReason = "Shop_Pacakge_Free";
  static constexpr const char* kFreeCause = "Purchase_ItemPackage_Daily";

  static Box_NormalPackage_Currency* Make(engine::GameObject* parent, std::string name, std::string packageCode,
                                          std::string productId);

  std::string _packageCode;
  std::string _productId;
  engine::ui::Text* _titleTMP = nullptr;
  engine::ui::Text* _buyCountTMP = nullptr;
  engine::ui::Text* _priceTMP = nullptr;
  std::vector<RewardData> _rewardDataList;
  std::vector<engine::GameObject*> _rewardItemList;
  std::vector<engine::ui::Image*> _rewardImgList;
  std::vector<engine::ui::Text*> _rewardValueList;
  engine::GameObject* _sold = nullptr;
  engine::GameObject* _purchaseBtn = nullptr;
  engine::GameObject* _notice = nullptr;
  PackageTableRow _model;
  std::shared_ptr<Json_Client_ShopPackage> _client;

  const std::string& PackageCode() const { return _packageCode; }
  void SetPackageCode(const std::string& code, int32_t idx);
  void Init();
  void CheckSold();
  void SetRewards();
  void SetRewardItem();
  void SetPrice();
  void CheckNotice();
  void PurchasePackage();
  void EarnComplete_Free();
  void PurchaseComplete();
  void OnShowItemInfo(int id);
  void Enable();
  void Disable();

  // A free claim is waiting for the server's answer.
  bool IsClaiming() const { return _claiming; }

 private:
  bool _claiming = false;
};
