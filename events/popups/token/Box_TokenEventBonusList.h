/*
 * Declares the row component whose widgets are created by Make and filled by Init.
 */
#pragma once
// One step of a token event's bonus ladder.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "events/TokenEventManager.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

class Box_TokenEventBonusList : public engine::Component {
 public:
  engine::ui::Image* _eventIcon = nullptr;
  engine::ui::Image* _rewardIcon = nullptr;
  engine::ui::Text* _targetTMP = nullptr;
  engine::GameObject* _complete = nullptr;

  static Box_TokenEventBonusList* Make(engine::GameObject* parent, std::string name);
  void Init(const std::string& eventCode, const TokenEvent_Bonus& data);

 private:
  // Copied in Init, so the row holds no reference to the caller's object.
  TokenEvent_Bonus _bonusData;
};
