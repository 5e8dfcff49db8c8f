#pragma once
// One skin in the draw-probability popup: its icon, the grade's frame colour, dimmed while not
// owned, and its chance in a draw with three decimals ("5.000%").
#include <string>

#include "data/model/Json_Model_Cookware_Skin.h"
#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

class Box_CookwareSkinDrawProbability : public engine::Component {
 public:
  static constexpr float kNotOwnedAlpha = 0.5f;

  static Box_CookwareSkinDrawProbability* Make(engine::GameObject* parent, std::string name,
                                               engine::Vector2 position = {0, 0});

  Json_Model_Cookware_Skin _skinData;
  engine::ui::Image* _icon = nullptr;
  engine::ui::Image* _panelBox = nullptr;
  engine::ui::Text* _probabilityTMP = nullptr;

  // chance: the skin's share of a draw in percent.
  void Init(const Json_Model_Cookware_Skin& skinData, double chance);
};
