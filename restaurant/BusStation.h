#pragma once
// The town's bus stop: where leaving guests walk to and vanish (StationPos, the x and y of its
// station point). Sets itself as PurchaserManager::BusStation when created. CheckBusIncomingable
// counts its calls: no bus runs to the stop.
#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"
#include "engine/math/Vector.h"

class BusStation : public engine::Component {
 public:
  engine::Handle<engine::GameObject> _stationTarget;

  template <class V>
  void Visit(V& v) {
    v("_stationTarget", _stationTarget);
  }

  void Awake() override;
  void OnDestroy() override;

  engine::Vector2 StationPos() const;
  void CheckBusIncomingable();
  int IncomingChecks() const { return _incomingChecks; }

 private:
  int _incomingChecks = 0;
};
