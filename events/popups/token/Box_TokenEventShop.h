#pragma once
// One product of the token shop: the reward, the buy limit with the buys left and the price. The
// buy button opens the confirm popup "TokenEventShopConfirm" when the balance covers one price, or
// turns the token popup to its Acquisition tab. A buy grants the reward (diamonds through the
// server, with the records as they are before the buy), lowers the buys left, spends the tokens and
// shows the rewards popup; a diamond buy changes nothing until the server has answered.
#include <map>
#include <string>
#include <string_view>

#include "core/rewards/RewardData.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui
struct TokenEvent_Products;

class Box_TokenEventShop : public engine::Component {
 public:
  static constexpr const char* kCause = "Purchase_TokenEventShop";

  std::map<std::string, std::string, std::less<>> _eventIconDic;
  engine::ui::Image* _rewardIcon = nullptr;
  engine::ui::Image* _categoryIcon = nullptr;
  engine::ui::Text* _rewardTMP = nullptr;
  engine::ui::Text* _buyLimitTMP = nullptr;
  engine::ui::Text* _priceTMP = nullptr;
  engine::ui::Image* _buyButton = nullptr;
  engine::GameObject* _soldOut = nullptr;

  static Box_TokenEventShop* Make(engine::GameObject* parent, std::string name);

  void Init(const std::string& eventCode, TokenEvent_Products* product);
  void OnTryPurchase();
  void OnShowItemInfo();
  void Purchase(int count);
  void UpdateUI();
  void DumpUpdate() { UpdateUI(); }
  double Price() const;

  void OnEnable() override;
  void OnDisable() override;

  const std::string& EventCode() const { return _eventCode; }
  TokenEvent_Products* Product() const { return _product; }
  const RewardData& Reward() const { return _reward; }
  // The limit label of the product's reset kind ("DayBuyLimit", "WeekBuyLimit", "Buy_Count").
  static std::string LimitLabel(const TokenEvent_Products& product);

 private:
  std::string GetRewardCode(std::string_view type, std::string_view name);
  void UpdateButtonColor();
  void EarnComplete();

  std::string _eventCode;
  TokenEvent_Products* _product = nullptr;
  RewardData _reward;
  std::string _rewardValue;
  std::string _spriteCode;
  int _purchaseCount = 0;
};
