#pragma once
// The cookware pass (record 12000): one diamond box per cooking station, in station order. A box is
// claimable once it is owned (free boxes are owned from the start, paid ones once bought), its
// station has been found and the box before it has been claimed; a claim sends its diamonds with
// the record as it will be and, once done, the next box of the chain opens at once. Taps while a
// box's request runs are refused.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

struct Json_Client_Cookware;
struct Json_Client_Cookware_Pass;
class CookwarePassPanel;

struct CookwarePassData {
  int32_t Index = 0;
  bool Purcahsed = false;
  bool PayOwned = false;
};

class Box_CookwarePass : public engine::Component {
 public:
  std::string _cookwareName;
  double _rewardValue = 0;
  int32_t _productIdx = 0;  // 0 for a free box

  int32_t _cookwareidx = 0;
  CookwarePassData* _data = nullptr;
  CookwarePassPanel* _cookwarePanel = nullptr;
  std::shared_ptr<Json_Client_Cookware> _cookData;

  engine::ui::Image* _cookwareIcon = nullptr;
  engine::ui::Text* _rewardTMP = nullptr;
  engine::GameObject* _rewardBtn = nullptr;
  engine::GameObject* _rewardedBtn = nullptr;
  engine::GameObject* _lockBtn = nullptr;
  engine::ui::Button* _purchaseBtn = nullptr;
  std::string _purchaseBtnSprites[2] = {"CookwarePass_Buy_Off", "CookwarePass_Buy_On"};
  // The face shown (1: active, its buy waiting for the product check).
  int _purchaseFace = 0;

  void Init(CookwarePassData* data);
  void CheckState();
  void CheckRewardable();
  void CheckIcon();
  void OnReward();
  void OnPurchase();

  bool Claiming() const { return _claiming; }
  bool Claimable() const { return _rewardBtn && _rewardBtn->activeSelf(); }

 private:
  void EarnComplete();
  void SetPurchaseFace(int face);
  bool StationFound() const;
  bool _claiming = false;
};

class CookwarePassPanel : public engine::Component {
 public:
  static constexpr int32_t kPassIndex = 12000;

  int32_t _passIdx = 0;
  std::vector<Box_CookwarePass*> _boxList;
  std::shared_ptr<Json_Client_Cookware_Pass> _cookwarePassData;
  std::vector<CookwarePassData> _dataList;
  std::string _updatePurchase;
  std::string _updatePayOwned;

  // A panel named "CookwarePassPanel" under parent with the boxes of the layout.
  static CookwarePassPanel* Make(engine::GameObject* parent);

  void Init(int32_t passId);
  void SetPassData();
  bool GetBoxData(int32_t num) const;
  void CheckStates();
  void SetSaveData(int32_t index);
  void SavePassData(const CookwarePassData& data);
};
