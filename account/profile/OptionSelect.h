#pragma once
// One on/off switch of the options: sprite 1 and "ON" at (-40, 0) when on, sprite 0 and "OFF" at
// (40, 0) when off (the label is optional).
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

class OptionSelect : public engine::Component {
 public:
  engine::Handle<engine::ui::Image> _img;
  std::vector<std::string> _btnSprites;
  engine::Handle<engine::ui::Text> _txt;

  void Selected();
  void Deselected();
  bool IsOn() const { return _isOn; }

 private:
  bool _isOn = false;
};
