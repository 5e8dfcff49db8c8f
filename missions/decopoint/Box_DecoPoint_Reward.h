#pragma once
// One decoration-point rating: its name, the points it needs, the bar over its span, its reward
// and effect icons and the claimed mark. Drawn with the points at or past its end it becomes
// claimable for good (State 1, saved). A tap claims a claimable rating (its effect switched on,
// the reward paid: coins as minutes of the market's income, or an item) and lists both in
// "MailReward"; on a claimed rating it opens the effect's explanation.
#include <memory>

#include "data/model/Json_Model_DecoPoint_Reward.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "state/records/Json_Client_DecoPoint_Reward.h"

namespace engine::ui {
class Image;
class Text;
}

class Box_DecoPoint_Reward : public engine::Component {
 public:
  engine::ui::Image* _panel = nullptr;
  engine::Color _panelColor[2] = {engine::Color(1, 1, 1, 1), engine::Color(1, 0.9f, 0.55f, 1)};
  engine::ui::Text* _ratingTMP = nullptr;
  engine::ui::Text* _targetPointTMP = nullptr;
  engine::ui::Image* _decoPointFill = nullptr;
  engine::GameObject* _progressStartLine = nullptr;
  engine::GameObject* _progressEndLine = nullptr;
  engine::ui::Image* _rewardIcon = nullptr;
  engine::ui::Image* _buffIcon = nullptr;
  engine::ui::Text* _rewardValueTMP = nullptr;
  engine::GameObject* _rewarded = nullptr;
  Json_Model_DecoPoint_Reward _model;
  std::shared_ptr<Json_Client_DecoPoint_Reward> _client;

  static Box_DecoPoint_Reward* Make(engine::GameObject* parent, int number);

  void Init(const Json_Model_DecoPoint_Reward& data);
  void SetProgress();
  void SetReward();
  void CheckRewardable();
  void OnReward();
};
