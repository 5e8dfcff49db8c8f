#pragma once
// When it starts: a copy of the gizmo template on every cell of the ring at distance _bounds
// around its own position.
#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"

class DeleteTreeCalculator : public engine::Component {
 public:
  engine::Handle<engine::GameObject> _gizmo;
  int _bounds = 0;

  template <class V>
  void Visit(V& v) {
    v("_gizmo", _gizmo);
    v("_bounds", _bounds);
  }

  void Start() override;
};
