#pragma once
// A house with a waving hand: it swings to 30 degrees and back over 3 s without end, starting again
// whenever the house is enabled.
#include "housing/house/House.h"

class House_Luck : public House {
 public:
  engine::Handle<engine::GameObject> _hand;

  template <class V>
  void Visit(V& v) {
    House::Visit(v);
    v("_hand", _hand);
  }

  void OnEnable() override;
  void OnDestroy() override;
  const engine::tween::TweenPtr& HandTween() const { return _handTween; }

 private:
  engine::tween::TweenPtr _handTween;
};
