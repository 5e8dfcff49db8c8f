#pragma once
// A row of the pass mission popup: the mission's title, experience and progress; a full mission
// shows its claim and moves to the top, a claimed one shows its mark and moves to the bottom.
#include <string>

#include "engine/core/Component.h"
#include "events/PassManager.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

class Box_Pass_Mission : public engine::Component {
 public:
  // The pass the row belongs to.
  std::string _passCode;
  PassMissionData missionData;
  engine::ui::Text* _titleTMP = nullptr;
  engine::ui::Text* _rewardExpTMP = nullptr;
  engine::ui::Text* _progressTMP = nullptr;
  engine::ui::Image* _progressFill = nullptr;
  engine::GameObject* _panelCompleteable = nullptr;
  engine::GameObject* _panelComplete = nullptr;

  void Init(const PassMissionData& data);
  void UpdateProgress();
  void UpdateData(const SeasonPassData& pass);
  void CheckCompleteState();
  void OnCopmlete();
};
