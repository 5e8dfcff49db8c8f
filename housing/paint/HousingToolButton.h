#pragma once
// A tool button of floor painting or delete mode: its tool, its image and the on and off sprites;
// a press plays the button sound and hands the tool to the mode's controller.
#include <string>

#include "engine/core/Component.h"
#include "housing/paint/HousingToolType.h"

namespace engine::ui {
class Image;
}

class HousingToolButton : public engine::Component {
 public:
  // Button sound, then ChangeTool with this button's tool.
  void OnSelected();
  // Shows the on sprite when on, else the off sprite.
  void SetOn(bool on);

  HousingToolType _type = HousingToolType::CameraControl;
  engine::ui::Image* _btnImage = nullptr;
  std::string _on;
  std::string _off;

 protected:
  HousingToolButton(std::string on, std::string off) : _on(std::move(on)), _off(std::move(off)) {}
  virtual void ChangeTool(HousingToolType type) = 0;
};
