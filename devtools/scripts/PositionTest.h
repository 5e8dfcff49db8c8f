#pragma once
// Takes its own rectangle when created; TESTCAL logs the whole quotient a / b (0 when b is 0).
#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

class PositionTest : public engine::Component {
 public:
  engine::Rect rect{};
  int a = 0;
  int b = 0;

  template <class V>
  void Visit(V& v) {
    v("a", a);
    v("b", b);
  }

  void Awake() override;
  void TESTCAL();
};
