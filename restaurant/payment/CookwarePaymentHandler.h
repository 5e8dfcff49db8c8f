#pragma once
// A station's cash desk: the payment of a sale and the tap bonus. Bound to its station when the
// station is created; PerformPayment and TouchToCoinBonus pay nothing.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class Cookware;

class CookwarePaymentHandler : public engine::Component {
 public:
  template <class V>
  void Visit(V&) {}

  void Bind(Cookware* cookware);
  Cookware* BoundCookware() const { return _cookware.Get(); }
  void PerformPayment();
  void TouchToCoinBonus();

 private:
  engine::Handle<Cookware> _cookware;
};
