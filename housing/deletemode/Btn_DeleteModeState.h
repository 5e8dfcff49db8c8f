#pragma once
// A tool button of delete mode: shows its on sprite while its tool is in use.
#include "engine/core/Object.h"
#include "housing/paint/HousingToolButton.h"

class DeleteModeController;

class Btn_DeleteModeState : public HousingToolButton {
 public:
  Btn_DeleteModeState() : HousingToolButton("Btn_DeleteMode_On", "Btn_DeleteMode_Off") {}
  template <class V>
  void Visit(V&) {}

  void Awake() override;

 protected:
  void ChangeTool(HousingToolType type) override;

 private:
  engine::Handle<DeleteModeController> _controller;
};
