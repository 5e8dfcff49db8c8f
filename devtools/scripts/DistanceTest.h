#pragma once
// Every frame with a target: logs the flat distance from itself to the target.
#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"

class DistanceTest : public engine::Component {
 public:
  engine::Handle<engine::GameObject> _target;

  template <class V>
  void Visit(V& v) {
    v("_target", _target);
  }

  void Update() override;
};
