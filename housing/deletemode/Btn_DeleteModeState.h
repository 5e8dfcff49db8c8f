#pragma once
// A tool button of delete mode: shows its on sprite while its tool is in use.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "housing/paint/HousingToolType.h"

namespace engine::ui {
class Image;
}
class DeleteModeController;

class Btn_DeleteModeState : public engine::Component {
 public:
  template <class V>
  void Visit(V&) {}

  void Awake() override;
  // Button sound, then the controller's ChangeState with this button's tool.
  void OnSelected();
  void SetOn(bool on);

  HousingToolType _type = HousingToolType::CameraControl;
  engine::ui::Image* _btnImage = nullptr;
  std::string _on = "Btn_DeleteMode_On";
  std::string _off = "Btn_DeleteMode_Off";

 private:
  engine::Handle<DeleteModeController> _controller;
};
