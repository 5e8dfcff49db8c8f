#pragma once
// One event quest: its name ("{n}" of the clear quest becomes the day), progress, reward and the
// claim or go-to button. A claimed quest moves to the end, a claimable one to second place (the
// clear quest keeps its place). Diamonds are paid through the server; taps are refused while the
// claim is in flight, and a refusal leaves the quest claimable.
#include <string>
#include <string_view>
#include <vector>

#include "core/rewards/RewardData.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui
class Panel_EventDailyMission;
struct EventDailyMission_Quest;

class Box_EventDailyMission : public engine::Component {
 public:
  std::vector<engine::ui::Text*> _missionNameTMP;
  engine::ui::Text* _missionProgressTMP = nullptr;
  engine::ui::Image* _missionProgressFill = nullptr;
  engine::ui::Image* _rewardIcon = nullptr;
  engine::ui::Text* _rewardValueTMP = nullptr;
  engine::GameObject* _completePanel = nullptr;
  engine::GameObject* _btnReward = nullptr;
  engine::GameObject* _btnMove = nullptr;

  static Box_EventDailyMission* Make(engine::GameObject* parent, std::string name);

  void Init(EventDailyMission_Quest* data, Panel_EventDailyMission* panel, int num);
  void SetMission();
  void UpdateCount();
  std::string GetRewardCode(std::string_view type, std::string_view name) const;
  void CheckCompleteable(double count, double targetCount);
  void OnComplete();
  void GetReward();
  void EarnComplete(const RewardData& rewardData);
  void EarnComplete();
  void OnMove();

  const EventDailyMission_Quest* Quest() const { return _questData; }
  bool Claiming() const { return _claiming; }

 private:
  bool IsClearQuest() const;

  EventDailyMission_Quest* _questData = nullptr;
  Panel_EventDailyMission* _panel = nullptr;
  int _questNum = 0;
  RewardData _pending;
  bool _claiming = false;
};
