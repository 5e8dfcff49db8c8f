#pragma once
// One level of a line in the item log: the item's picture once found (a question mark before),
// the level, and an arrow toward the next level. A found item whose reward is unclaimed is tinted
// grey with a diamond mark; a tap claims its 5 diamonds through the server once, carrying the log
// with the item rewarded, and shows the reward.
#include <memory>
#include <string>

#include "engine/math/Vector.h"
#include "merge/popups/MergeItemBox.h"

namespace engine::ui {
class Button;
}  // namespace engine::ui
struct Json_Client_MergeItemLog;

class Box_MergeStages : public MergeItemBox {
 public:
  static constexpr int kDiamondRewardValue = 5;
  static constexpr const char* kRewardType = "MergeItem_Diamond";
  static constexpr const char* kRewardCause = "MergeItemLog";

  // A box object at position under parent with its labels, pictures, marks and button.
  static Box_MergeStages* Make(engine::GameObject* parent, std::string name, engine::Vector2 position = {0, 0});

  engine::GameObject* _diamondIcon = nullptr;
  engine::ui::Button* _button = nullptr;

  void Init(std::shared_ptr<Json_Client_MergeItemLog> data, int itemLevel, int maxLevel);
  void UpdateUI();
  void UpdateRewardState();
  // The box's button: the claim, unless rewarded, not found or a claim is already waiting.
  void OnGainReward();
  // The server granted the diamonds: the row rewarded and saved, the reward shown.
  void EarnComplete();
  void ShowReward();

  const std::shared_ptr<Json_Client_MergeItemLog>& Data() const { return _data; }
  int ItemLevel() const { return _itemLevel; }
  bool IsClaimable() const;
  bool IsRequesting() const { return _isRequesting; }

 private:
  int _itemLevel = 0;
  int _maxLevel = 0;
  std::shared_ptr<Json_Client_MergeItemLog> _data;
  bool _isRequesting = false;
};
