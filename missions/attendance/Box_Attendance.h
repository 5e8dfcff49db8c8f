#pragma once
// One day of the attendance popup: its number, weather, reward and claimed marker; the day that
// can be claimed today pulses and shows its marker. Its reward is granted with the cause
// "Reward_Attendance": diamonds through the server (the day marked claimed only on the answer),
// items at once; then the day and the player's attendance are marked, the rewards-received popup
// shows the reward and the saves are compared a second later.
#include <memory>
#include <string>
#include <vector>

#include "data/model/Json_Model_Attendance.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "state/records/Json_Client_Attendance.h"

namespace engine::ui {
class Image;
class Text;
}
class Popup_Attendance;

class Box_Attendance : public engine::Component {
 public:
  engine::ui::Text* _dateTMP = nullptr;
  engine::ui::Image* _weatherIcon = nullptr;
  engine::ui::Image* _rewardIcon = nullptr;
  engine::ui::Text* _rewardValueTMP = nullptr;
  engine::ui::Image* _rewardPanel = nullptr;
  engine::GameObject* _rewardableIcon = nullptr;
  engine::GameObject* _rewarded = nullptr;
  engine::GameObject* _dotLine = nullptr;

  void Start() override { DisableDotLineIfLast(); }
  void OnDestroy() override;

  void Init(const Json_Model_Attendance& data, int date);
  void UpdateGUI();
  void SetToday();
  // A tap on the box: claims it while it is today's claimable day.
  void OnSelected();
  void OnReward() { GainReward(); }
  // Grants the day's reward; false when nothing was asked (no player row, a claim in flight).
  bool GainReward();
  void EarnComplete();
  void DisableDotLineIfLast();

  int Date() const { return _date; }
  const Json_Client_Attendance* Client() const { return _client.get(); }
  bool IsEarning() const { return _isEarning; }

  // Builds a box under parent (the popup's box template).
  static Box_Attendance* Make(engine::GameObject* parent, std::string name);

 private:
  int _date = 0;
  Json_Model_Attendance _model;
  std::shared_ptr<Json_Client_Attendance> _client;
  std::vector<std::string> _rewards;
  bool _isEarning = false;
};
