#pragma once
// A station's standing places: the world x and y of the object's children in child order, nearest
// the station first, read once when the object starts.
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

class WaitingLine : public engine::Component {
 public:
  std::vector<engine::Vector2> WaitingPositionList;

  template <class V>
  void Visit(V&) {}

  void Start() override;
};
