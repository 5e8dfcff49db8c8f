#pragma once
// Tints a two-part panel: the fill (_panelImage) and the outline (_panelOutline). The text forms
// take HTML notation ("#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA"); a text that is not a colour logs an
// error and leaves the colour as it was.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"
#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"

class PanelColorSetter : public engine::Component {
 public:
  static constexpr std::string_view kBadHex = "잘못된 HEX 코드입니다: ";

  engine::Handle<engine::ui::Image> _panelImage;
  engine::Handle<engine::ui::Image> _panelOutline;

  template <class V>
  void Visit(V& v) {
    v("_panelImage", _panelImage);
    v("_panelOutline", _panelOutline);
  }

  void SetInnerColor(engine::Color color);
  void SetOuterColor(engine::Color color);
  void SetInnerColor(std::string_view hexColor);
  void SetOuterColor(std::string_view hexColor);
};
