#pragma once
// Two-colour panel frame: the outline and the fill image take the colours they are given.
#include <string_view>

#include "engine/core/Component.h"

namespace engine::ui {
class Image;
}

class PanelColorSetter : public engine::Component {
 public:
  engine::ui::Image* _outer = nullptr;
  engine::ui::Image* _inner = nullptr;

  // "#RRGGBB" texts.
  void SetOuterColor(std::string_view hex);
  void SetInnerColor(std::string_view hex);
};
