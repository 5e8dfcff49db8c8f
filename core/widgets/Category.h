#pragma once
// The look of a tab button, the base of every screen's tab class. Selected shows the "on" look:
// the button's sprite, the icon's sprite, the label's colour, the label's outline (an "on"
// material whose name holds "Brown" or "White" takes the font's brown or white outline), and with
// _isColor the button's tint. Deseleted shows the "off" look, and an "off" material gives the
// label the font's plain material. Parts left unset are skipped.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"
#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

class Category : public engine::Component {
 public:
  template <class V>
  void Visit(V& v) {
    v("_buttonImage", _buttonImage);
    v("_on", _on);
    v("_off", _off);
    v("_icon", _icon);
    v("_on_icon", _on_icon);
    v("_off_icon", _off_icon);
    v("_text", _text);
    v("_on_text", _on_text);
    v("_off_text", _off_text);
    v("_on_Material", _on_Material);
    v("_off_Material", _off_Material);
    v("_isColor", _isColor);
    v("_on_color", _on_color);
    v("_off_color", _off_color);
  }

  engine::Handle<engine::ui::Image> _buttonImage;
  std::string _on;
  std::string _off;
  engine::Handle<engine::ui::Image> _icon;
  std::string _on_icon;
  std::string _off_icon;
  engine::Handle<engine::ui::Text> _text;
  engine::Color _on_text = engine::Color::White();
  engine::Color _off_text = engine::Color::White();
  // Material names.
  std::string _on_Material;
  std::string _off_Material;
  bool _isColor = false;
  engine::Color _on_color = engine::Color::White();
  engine::Color _off_color = engine::Color::White();

  virtual void Selected();
  virtual void Deseleted();
  // Whether the "on" look shows (the last of the two calls was Selected).
  bool IsOn() const { return _isOn; }

 private:
  bool _isOn = false;
};
