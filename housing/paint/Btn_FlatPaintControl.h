#pragma once
// A tool button of floor painting: shows its on sprite while its tool is in use.
#include "engine/core/Object.h"
#include "housing/paint/HousingToolButton.h"

class FlatController;

class Btn_FlatPaintControl : public HousingToolButton {
 public:
  Btn_FlatPaintControl() : HousingToolButton("Btn_FlatPaint_On", "Btn_FlatPaint_Off") {}
  template <class V>
  void Visit(V&) {}

  void Awake() override;

 protected:
  void ChangeTool(HousingToolType type) override;

 private:
  engine::Handle<FlatController> _controller;
};
