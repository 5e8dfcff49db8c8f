#pragma once
// An editing aid: the cell centres of an N x N placement diamond around the object.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

class AreaDrawGizmo : public engine::Component {
 public:
  static constexpr float kRadius = 0.7f;

  int32_t slotNum = 0;

  template <class V>
  void Visit(V& v) {
    v("slotNum", slotNum);
  }

  // Cell (k, i) for k and i from 0 to N - 1, k outer: position + (2(k + i) - 2N + 2, i - k, 0).
  std::vector<engine::Vector3> CellCentres() const;
};
