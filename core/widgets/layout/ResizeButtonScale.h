#pragma once
// Scales a row of buttons: ResizeButtons gives every direct child the scale scaleFactor on all axes.
#include "engine/core/Component.h"

class ResizeButtonScale : public engine::Component {
 public:
  float scaleFactor = 1.0f;

  template <class V>
  void Visit(V& v) {
    v("scaleFactor", scaleFactor);
  }

  void ResizeButtons();
};
