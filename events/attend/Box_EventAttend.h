#pragma once
// One day box of an attendance event: its day label, the reward's icon, the claimed stamp, the red
// dot and the highlight of the day to claim now, and the claim itself. A coin reward pays its value
// in minutes of income; a diamond reward ("RemodelEvent_Atend", sub id the day) waits for the
// server, and taps are refused while it is in flight; a refusal leaves the day claimable.
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui
struct AttendEventRewardData;

class Box_EventAttend : public engine::Component {
 public:
  static constexpr const char* kCause = "RemodelEvent_Atend";

  engine::ui::Text* _dailyTMP = nullptr;
  engine::ui::Image* _boxImg = nullptr;
  // [0] claimed, [1] normal day, [2] last day, [3] claimable now.
  std::array<std::string, 4> _boxSprites{"EventAttend_Box_Claimed", "EventAttend_Box", "EventAttend_Box_Last",
                                         "EventAttend_Box_Now"};
  engine::ui::Image* _rewardIcon = nullptr;
  engine::GameObject* _rewardStamp = nullptr;
  engine::GameObject* _notice = nullptr;
  engine::GameObject* _effect = nullptr;

  // A box object under parent with its label, images, stamp, dot and highlight.
  static Box_EventAttend* Make(engine::GameObject* parent, std::string name);

  // Binds the box to day num + 1 (num is the 0-based place) of the event.
  void Init(std::string eventCode, int num, std::shared_ptr<AttendEventRewardData> data, bool lastIndex, int rewardNum);
  void CheckNotice();
  virtual void UpdateText();
  virtual void UpdateBoxImage();
  virtual void UpdateReward();
  // The icon sprite of a reward; sets the icon's scale on the way.
  std::string GetRewardCode(std::string_view type, std::string_view name);
  // The tap.
  virtual void OnReward();
  virtual void EarnComplete();
  void ShowReward();

  bool Rewardable() const { return _rewardable; }
  bool Claiming() const { return _claiming; }
  int DailyNum() const { return _dailyNum; }
  const std::string& RewardValue() const { return _rewardValue; }

 protected:
  // Pays the day's reward: coins as minutes of income, diamonds through the server under
  // diamondCause (EarnComplete once it agrees; a refusal leaves the day claimable), items,
  // furniture and costumes at once, then EarnComplete. A value that is no whole number, or a kind
  // the box does not pay, pays nothing.
  void GrantReward(const char* diamondCause);

  std::string _eventCode;
  int _dailyNum = 0;
  std::shared_ptr<AttendEventRewardData> _rewardData;
  bool _isLastIndex = false;
  int _rewardNum = 0;
  bool _rewardable = false;
  std::string _rewardValue;
  bool _claiming = false;  // a diamond claim waits for the server
};
