#pragma once
// One ability row of the celebrity information: the ability's text with its value in green, the
// level that brings it, and the enabled or the disabled panel (with the locked mark) by whether
// the celebrity has reached that level.
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

class Box_CelebInfo : public engine::Component {
 public:
  static constexpr const char* kEnabledPanel = "Celeb_Info_Panel_On";
  static constexpr const char* kDisabledPanel = "Celeb_Info_Panel_Off";

  static Box_CelebInfo* Make(engine::GameObject* parent, std::string name);

  engine::ui::Image* _imgPanel = nullptr;
  engine::ui::Text* _txtReqLevel = nullptr;
  engine::ui::Text* _txtStats = nullptr;
  engine::GameObject* _lockedMark = nullptr;

  void Init(std::string_view ability, double value, int curLevel, int reqLevel);
};
