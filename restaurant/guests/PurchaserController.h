#pragma once
// A guest of the food market, and the base of the special guests (celebrities, trouble-makers,
// the tip collector, the police). Pooled: free once its state is Disabled; the guest retires
// itself. TouchEatTime (a tap on the station while the guest eats) adds no eating progress.
#include "core/IPoolable.h"
#include "world/characters/CharacterController.h"

class PurchaserController : public CharacterController, public IPoolable {
 public:
  bool IsPoolable() const override;
  void TouchEatTime();
};
