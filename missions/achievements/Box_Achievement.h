#pragma once
// One achievement row of the library's achievement tab: title, the bar towards the first
// unclaimed threshold and one stamp per threshold. Only the first reached, unclaimed stamp is
// available; touching it stamps and pays the step: diamonds through the server (the achievement
// records as they will be travel with the request, and only the grant records the claim), any
// other money kind paid at once and recorded the same way, so a step never pays twice. The last
// stamp may carry a costume, granted with the step.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/rewards/RewardData.h"
#include "data/model/Json_Model_Achievement.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "missions/achievements/AchievementStatus.h"
#include "state/records/Json_Client_Achievement.h"

namespace engine::ui {
class Image;
class Text;
}
class MissionStamp;

class Box_Achievement : public engine::Component {
 public:
  engine::GameObject* _content = nullptr;
  engine::ui::Text* _achievementNameTMP = nullptr;
  engine::Color _proceedingColor = engine::Color(0.55f, 0.8f, 0.35f, 1);
  engine::Color _completedColor = engine::Color(1, 0.75f, 0.2f, 1);
  engine::ui::Image* _fill = nullptr;
  engine::ui::Text* _fillTMP = nullptr;
  Json_Model_Achievement _model;
  std::shared_ptr<Json_Client_Achievement> _client;
  int _sub_id = 0;
  bool _isIncludeCustomize = false;
  std::vector<std::string> _completes;
  std::vector<engine::Handle<MissionStamp>> _stampList;
  std::vector<RewardData> _rewardList;

  static Box_Achievement* Make(engine::GameObject* parent, const Json_Model_Achievement& row);

  AchievementStatus Status() const {
    return _client ? static_cast<AchievementStatus>(_client->State) : AchievementStatus::InProgress;
  }
  const Json_Model_Achievement& ModelData() const { return _model; }
  const std::shared_ptr<Json_Client_Achievement>& ClientData() const { return _client; }
  MissionStamp* Stamp(std::size_t i) const;

  void Init(const Json_Model_Achievement& model);
  void SetStamp();
  void UpdateCompletes(bool isIncludeCustomize);
  void EarnComplete();
  int CheckCounting(std::string_view name) const;
  static std::string GetType(std::string_view name);

  // Flags for a claim up to position: "true/" for positions 0..position, "false/" after, one per
  // threshold.
  static std::string CompleteText(std::size_t thresholds, std::size_t position);
  // The first position whose flag is neither empty nor "true" (0 when none).
  static std::size_t FirstOpen(const std::vector<std::string>& flags, bool& found);

 private:
  void InitializeStamps();
  void SetStampPositions();
  void UpdateProgress();
  void UpdateStamp();
  void GainReward();
  void RecordClaim();
  std::size_t ThresholdCount() const;
};
