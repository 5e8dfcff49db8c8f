#pragma once
// Lays c x c copies of a circle template on the flat grid, c being half the slot number.
#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"

class TestFlatGrid : public engine::Component {
 public:
  engine::Handle<engine::GameObject> _circle;
  int _slotNumber = 0;

  template <class V>
  void Visit(V& v) {
    v("_circle", _circle);
    v("_slotNumber", _slotNumber);
  }

  void ShowCircle();
};
