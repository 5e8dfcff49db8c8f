#pragma once
// One remodel-event mission card: its title, the progress of the step being paid and one stamp per
// step. Only the first reached unpaid step can be stamped; each step pays its currency (diamonds
// through the server, with the mission records already marking the step), the last one a costume
// or a remodeling decoration. A mission without a player row shows an empty card.
#include <string>
#include <vector>

#include "core/rewards/RewardData.h"
#include "data/model/Json_Model_EventRemodelMission.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui
class MissionStamp;
struct Json_Client_Event_Remodel_Mission;
enum class MoneyType : int;

class Box_RemodelingEventMission : public engine::Component {
 public:
  static constexpr const char* kCause = "RemodelEvent_Mission";
  // The row whose targets show as plain integers.
  static constexpr int32_t kPlainTargetsIndex = 12;

  engine::GameObject* _content = nullptr;
  engine::Color _proceedingColor{0.55f, 0.75f, 1, 1};
  engine::Color _completedColor{1, 0.8f, 0.25f, 1};
  engine::ui::Image* _fill = nullptr;
  engine::ui::Text* _missionNameTMP = nullptr;
  engine::ui::Text* _fillTMP = nullptr;

  static Box_RemodelingEventMission* Make(engine::GameObject* parent, std::string name);

  void Init(const Json_Model_EventRemodelMission& data);
  void SetName();
  void UpdateProgress();
  void UpdateStamp();
  void SetStampPositions();
  void SetStamp();
  void GainReward(bool isNonCurrencyStampReward);
  void GainCustomize(const std::string& name);
  void GainRemodelingDeco(const std::string& name);
  void SetRewardCurrency(MoneyType type, double value);
  void EarnComplete();
  void ShowRewardPopup();
  void SendEvent();

  const Json_Model_EventRemodelMission& ModelData() const { return _model; }
  const std::shared_ptr<Json_Client_Event_Remodel_Mission>& ClientData() const { return _client; }
  const std::vector<MissionStamp*>& Stamps() const { return _stampList; }
  // The analytics name of a paid step (1-based); empty for a mission without one.
  static std::string EventName(const std::string& missionName, int step);

 private:
  Json_Model_EventRemodelMission _model;
  std::shared_ptr<Json_Client_Event_Remodel_Mission> _client;
  std::vector<MissionStamp*> _stampList;
  std::vector<RewardData> _rewardList;
  int _currentStep = 0;
};
