#pragma once
// The rewards-received popup "MailReward": it lists rewards that a feature has already granted,
// the set rewards unfolded into their items (the first furniture set only, every costume and
// remodeling set), after the other rewards. It only shows: nothing is granted, saved or sent.
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "core/rewards/RewardData.h"
#include "core/popups/PopupLayout.h"
#include "engine/core/Component.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

// One reward cell: its icon and amount.
class Box_ReadMailReward : public engine::Component {
 public:
  static Box_ReadMailReward* Make(engine::GameObject* parent, std::string name);

  engine::ui::Image* _rewardIcon = nullptr;
  engine::ui::Text* _rewardTMP = nullptr;

  // iconType, when given, is the icon shown and hides the amount.
  void Init(const RewardData& reward, std::string_view iconType = {});
  // The icon name of a reward; sets the icon's scale (and for some kinds its position and the
  // amount's visibility) on the way.
  std::string GetRewardCode(std::string_view type, std::string_view id);
  // The cell's tap: the information popup of the reward's kind.
  void OnShowItemInfo();

  const RewardData& Reward() const { return _mail; }

 private:
  RewardData _mail;
};

class Popup_MailReward : public SystemPopup {
 public:
  Popup_MailReward() : SystemPopup("MailReward") {}

  engine::GameObject* _panel = nullptr;
  engine::GameObject* _touchObj = nullptr;
  engine::GameObject* _content = nullptr;

  void Init(const std::vector<RewardData>& rewards);
  void InitPacked(std::tuple<std::vector<RewardData>> args) { Init(std::get<0>(args)); }
  void SetRewards();
  Box_ReadMailReward* CreateMailReward();
  void Hide() override;

  const std::vector<RewardData>& RewardList() const { return _rewardList; }
  const std::vector<Box_ReadMailReward*>& Cells() const { return _MailRewardList; }

  static void Register();

 protected:
  void OnHide() override { Hide(); }

 private:
  std::vector<RewardData> _rewardList;
  std::vector<Box_ReadMailReward*> _MailRewardList;
};
