/*
 * Describes a door that keeps its own copy of its prize and shows one of three faces at a time,
 * with SetReward to close it over new contents and OnSelect to open it.
 */
#pragma once
// One of the six doors: closed, the ghost or a prize once opened.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "events/popups/halloween/TrickOrTraet25.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui
class Panel_Play_Halloween25;

class Box_EventPlay_Halloween25_Door : public engine::Component {
 public:
  engine::GameObject* _closeDoor = nullptr;
  engine::GameObject* _ghostDoor = nullptr;
  engine::GameObject* _rewardDoor = nullptr;
  engine::ui::Image* _rewardIcon = nullptr;
  engine::ui::Text* _valueTMP = nullptr;
  // Derived from the prize's code in SetReward; don't set it separately.
  bool isGhost = false;

  static Box_EventPlay_Halloween25_Door* Make(engine::GameObject* parent, int index);

  void SetReward(const TrickOrTraet25& data, Panel_Play_Halloween25* panel);
  void OnSelect();

  bool isOpend() const { return _isOpend; }
  const TrickOrTraet25& RewardData() const { return _rewardData; }

 private:
  TrickOrTraet25 _rewardData;
  // Not owned, and null until SetReward, so a new door can't be opened yet.
  Panel_Play_Halloween25* _panelPlay = nullptr;
  bool _isOpend = false;
};
