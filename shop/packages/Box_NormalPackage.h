#pragma once
// One package offer of the normal package list (and of the offer popup "IAPOpen"): banner,
// pattern, reward cells, content line, price, the sold state and, for the 24-hour sale twins 1004
// and 1005, the sale marker and the window's countdown. The ad-removal and cat-day packs hide while
// their sale twin is offered; a record not yet offered hides the box unless the box is forced.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/rewards/RewardData.h"
#include "core/ICustomUpdate.h"
#include "data/model/PackageTableRow.h"
#include "engine/core/Component.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui
struct Json_Client_ShopPackage;

class Box_NormalPackage : public engine::Component, public ICustomUpdate {
 public:
  static Box_NormalPackage* Make(engine::GameObject* parent, std::string name);

  engine::ui::Text* _titleTMP = nullptr;
  engine::ui::Image* _productImg = nullptr;
  engine::ui::Image* _pattern = nullptr;
  std::array<std::string, 8> _patternSprites;
  engine::ui::Text* _priceTMP = nullptr;
  engine::GameObject* _purchaseBtn = nullptr;
  engine::GameObject* _soldPanel = nullptr;
  engine::GameObject* _contentPanel = nullptr;
  engine::ui::Text* _contentTMP = nullptr;
  engine::GameObject* _saleObj = nullptr;
  engine::GameObject* _timer = nullptr;
  engine::ui::Text* _timerTMP = nullptr;
  engine::GameObject* _onlyRewardPanel = nullptr;
  std::vector<engine::GameObject*> _onlyRewardItemList;
  std::vector<engine::ui::Image*> _onlyRewardImgList;
  std::vector<engine::ui::Text*> _onlyRewardValueList;

  std::string _productId;
  PackageTableRow _model;
  std::shared_ptr<Json_Client_ShopPackage> _client;
  std::vector<RewardData> _rewardDataList;
  bool _includeContent = false;
  float _curTimeStamp = 0;
  bool _isForced = false;

  void Init(int32_t productId, bool isForced);
  void UpdateUI();
  void SetIAP();
  void SetProductImage();
  void SetPatterns();
  void SetRewards();
  void SetRewardItem();
  void CheckSold();
  void SetTimer();
  void CustomUpdate() override;
  void ProductTimeOver();
  void OnPurchase();
  void PurchaseComplete();
  void OnShowItemInfo(int id);
  void Enable();
  void Disable();

  void OnDisable() override { StopCountdown(); }
  void OnDestroy() override { StopCountdown(); }

 private:
  void StopCountdown();
};
