#pragma once
// A reward cell of the season-pass track (free or paid): locked below its level, reached once the
// open pass gets there (claimable for the paid track only with the paid pass), then claimed. A tap
// claims a claimable cell and shows the reward's information otherwise. A diamond reward waits
// for the server: taps meanwhile are refused and a refused grant leaves the cell claimable.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/rewards/RewardData.h"
#include "engine/core/Component.h"
#include "events/PassManager.h"

namespace engine {
class ParticleSystem;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

class Box_Pass_Reward : public engine::Component {
 public:
  int32_t _level = 0;
  bool _isPay = false;
  std::string _passCode;
  PassRewardData _passReward;
  std::vector<std::string> _reward;
  RewardData _rewardData;
  bool _owned = false;
  bool Rewardable = false;

  engine::ui::Image* _boxPanel = nullptr;
  // 0 locked, 1 reached, 2 claimed.
  std::array<std::string, 3> _boxSprites{"Pass_Box_Locked", "Pass_Box_Reached", "Pass_Box_Claimed"};
  engine::ui::Image* _icon = nullptr;
  engine::ui::Text* _valueTMP = nullptr;
  engine::GameObject* _rewardOwned = nullptr;
  engine::GameObject* _rewardLock = nullptr;
  engine::ParticleSystem* _rewardEffect = nullptr;

  virtual void Init(const std::string& code, const std::string& reward, const PassRewardData& data, bool isPay);
  void UpdateData();
  void OnSelect();

  int32_t Level() const { return _level; }
  bool Owned() const { return _owned; }
  bool Claiming() const { return _claiming; }

  // The icon's sprite name for a reward kind and id.
  static std::string GetRewardCode(const std::string& type, const std::string& id);

 private:
  void CheckRewardable();
  void GainReward();
  void EarnComplete(const RewardData& shown);
  void OnShowItemInfo();

  bool _claiming = false;
};

class Box_Pass_Reward_Free : public Box_Pass_Reward {};
class Box_Pass_Reward_Pay : public Box_Pass_Reward {};
