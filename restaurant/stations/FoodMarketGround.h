#pragma once
// A ground piece of the food market: the first time it is enabled it clears the trees of the band
// under its lower border, then shows; disabling hides it (the trees stay cleared).
#include "engine/core/Component.h"
#include "engine/math/Vector.h"

class FoodMarketGround : public engine::Component {
 public:
  static constexpr int kBorderBand = 6;

  int _slotNumber = 0;
  engine::Vector2 _paddingPos{0, 0};

  template <class V>
  void Visit(V& v) {
    v("_slotNumber", _slotNumber);
    v("_paddingPos", _paddingPos);
  }

  void Enable();
  void Disable();
  void Felling();
  bool IsActivated() const { return _isActivated; }

 private:
  bool _isActivated = false;
};
