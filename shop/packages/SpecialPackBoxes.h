#pragma once
// The step boxes of the step pack: a free step (one reward and its claim button), a paid step (its
// package's reward cells, the store's buy button while not purchased and the claim button once
// purchased) and a paid step's reward cell.
#include <string>
#include <vector>

#include "core/rewards/RewardData.h"
#include "data/model/PackageTableRow.h"
#include "engine/core/Component.h"
#include "shop/packages/Popup_IAPSpecialPack.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

class Box_SpecialPack_Rewardbox : public engine::Component {
 public:
  engine::ui::Image* _icon = nullptr;
  engine::ui::Text* _valueTMP = nullptr;
  RewardData _rewardData;

  void Init(const RewardData& data);
  void SetRewards();
};

class Box_SpecialPack_Free : public engine::Component {
 public:
  static constexpr const char* kCause = "SpecialPack_FreeReward";

  int _packNum = 0;
  Panel_IAPSpecialPack* _panel = nullptr;
  engine::ui::Image* _icon = nullptr;
  engine::ui::Text* _valueTMP = nullptr;
  engine::GameObject* _btn_Free = nullptr;
  engine::GameObject* _owned = nullptr;
  engine::GameObject* _lock = nullptr;
  SpeicalPackData _packData;
  RewardData _rewards;
  int _ownedNum = 0;

  void Init(const SpeicalPackData& data, int ownedNum);
  void OnReward();

 private:
  void Finish();
  bool _claiming = false;
};

class Box_SpecialPack_IAP : public engine::Component {
 public:
  static constexpr const char* kCause = "SpecialPack_IAPReward";

  int _packNum = 0;
  Panel_IAPSpecialPack* _panel = nullptr;
  engine::GameObject* _btnReward = nullptr;
  engine::GameObject* _btnBuy = nullptr;
  engine::GameObject* _owned = nullptr;
  engine::GameObject* _lock = nullptr;
  engine::GameObject* _content = nullptr;
  std::vector<Box_SpecialPack_Rewardbox*> _boxList;
  SpeicalPackData _packData;
  PackageTableRow _modelShop;
  std::vector<RewardData> _rewardList;
  int _ownedNum = 0;
  bool _isInit = false;

  void Init(const SpeicalPackData& data, int ownedNum);
  void OnReward();
  // The store's buy of the step's package, refused once the record holds the step bought; the
  // checked purchase marks the step purchased and pays its diamonds.
  void OnPurchase();
  // The step bought or claimed, by the record as it stands now.
  bool IsBought() const;

 private:
  void GrantAll();
  bool _claiming = false;
};
