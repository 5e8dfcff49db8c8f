#pragma once
// The arrival: the camera at the bus stop, the player and the partner come by bus, and the bus
// starts the step's dialogue; its end moves on to the keeper.
#include "engine/core/HandleJson.h"
#include "missions/TutorialBase.h"
#include "restaurant/bus/IncomingBus.h"

class Tutorial_00 : public TutorialBase {
 public:
  engine::Handle<IncomingBus> _bus;

  template <class V>
  void Visit(V& v) {
    TutorialBase::Visit(v);
    v("_bus", _bus);
  }

  void Init(bool isReset) override;
  bool Condition() override;
  void Sequence_00() override;
};
