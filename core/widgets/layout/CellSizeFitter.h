#pragma once
// Resizes the cells of a grid layout to the screen: when it starts, the cell width is multiplied by
// the screen height over _standardHeight and the cell height by the screen width over
// _standardWidth (each ratio scales the other axis).
#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"
#include "engine/ui/GridLayoutGroup.h"

class CellSizeFitter : public engine::Component {
 public:
  float _standardWidth = 0;
  float _standardHeight = 0;

  template <class V>
  void Visit(V& v) {
    v("_standardWidth", _standardWidth);
    v("_standardHeight", _standardHeight);
  }

  void Awake() override;
  void Start() override;

 private:
  engine::Handle<engine::ui::GridLayoutGroup> _group;
};
