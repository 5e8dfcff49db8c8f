#pragma once
// One threshold stamp of a mission row. Init writes the threshold (the big-number form, or plain
// digits) and draws the stamp claimed (the seal on the completed ground), available (reached and
// allowed: the reward bubble, or the costume icon for a costume stamp) or in progress (grey
// ground, dimmed reward icon). A threshold that could not be read is never reached and writes
// nothing. A touch on an available stamp stops its input,
// marks it completed and plays the stamping (about 1.1 s, every touch of the game blocked), then
// runs OnStampApplied with whether the stamp carries the costume.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "missions/achievements/AchievementStatus.h"

namespace engine::ui {
class CanvasGroup;
class Image;
class Text;
}

class MissionStamp : public engine::Component {
 public:
  static constexpr float kStampSeconds = 1.1f;

  engine::ui::Image* _holeIcon = nullptr;
  engine::GameObject* _clearIcon = nullptr;
  engine::GameObject* _moneySpeech = nullptr;
  engine::ui::Image* _moneyIcon = nullptr;
  engine::ui::Image* _rewardIcon = nullptr;
  engine::GameObject* _rewardTMP = nullptr;
  std::string _defaultSprite = "Stamp_Hole";
  std::string _completedSprite = "Stamp_Hole_Completed";
  engine::GameObject* _stamp = nullptr;
  engine::ui::Text* _successCountTMP = nullptr;
  std::function<void(bool)> OnStampApplied;

  static MissionStamp* Make(engine::GameObject* parent, int number);

  StampStatus Status() const { return _status; }
  bool IsNonCurrencyStampReward() const { return _isNonCurrencyStampReward; }

  void Awake() override;
  void OnDestroy() override;

  void Init(int currentCount, std::optional<double> successCount, bool isComplated, bool isAchievable, bool isConvert);
  void SetMoneyType(int32_t type);
  // The amount the step pays, in its speech beside the currency's icon.
  void SetRewardValue(int32_t amount);
  void SetNonCurrencyStampReward(const std::string& reward);
  void SetPosition();
  void OnGainReward();

 private:
  void PerformClear();
  void PerformAchievable();
  void PerformProceeding();

  StampStatus _status = StampStatus::InProgress;
  engine::ui::CanvasGroup* _canvasGroup = nullptr;
  bool _isNonCurrencyStampReward = false;
  engine::tween::SequencePtr _stampSeq;
  engine::tween::TweenPtr _rewardLoop;
};
