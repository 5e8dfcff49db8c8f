#pragma once
// A tool button of floor painting: shows its on sprite while its tool is in use.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "housing/paint/HousingToolType.h"

namespace engine::ui {
class Image;
}
class FlatController;

class Btn_FlatPaintControl : public engine::Component {
 public:
  template <class V>
  void Visit(V&) {}

  void Awake() override;
  // Button sound, then the controller's ChangeState with this button's tool.
  void OnSelected();
  // Shows the on sprite when on, else the off sprite.
  void SetOn(bool on);

  HousingToolType _type = HousingToolType::CameraControl;
  engine::ui::Image* _btnImage = nullptr;
  std::string _on = "Btn_FlatPaint_On";
  std::string _off = "Btn_FlatPaint_Off";

 private:
  engine::Handle<FlatController> _controller;
};
