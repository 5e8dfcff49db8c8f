#pragma once
// A tab button: Selected shows its "on" look (button sprite, icon, label colour and material, and
// with _isColor the tint), Deseleted the "off" look. Parts left unset are skipped.
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

class Category : public engine::Component {
 public:
  template <class V>
  void Visit(V& v) {
    v("_on", _on);
    v("_off", _off);
    v("_on_icon", _on_icon);
    v("_off_icon", _off_icon);
    v("_on_Material", _on_Material);
    v("_off_Material", _off_Material);
    v("_isColor", _isColor);
  }

  engine::ui::Image* _buttonImage = nullptr;
  std::string _on;
  std::string _off;
  engine::ui::Image* _icon = nullptr;
  std::string _on_icon;
  std::string _off_icon;
  engine::ui::Text* _text = nullptr;
  engine::Color _on_text = engine::Color::White();
  engine::Color _off_text = engine::Color::White();
  std::string _on_Material;
  std::string _off_Material;
  bool _isColor = false;
  engine::Color _on_color = engine::Color::White();
  engine::Color _off_color = engine::Color::White();

  virtual void Selected();
  virtual void Deseleted();
  bool IsOn() const { return _isOn; }

 private:
  void ShowLook(bool on);
  bool _isOn = false;
};
