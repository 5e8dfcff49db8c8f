/*
 * Works the centres out from the object's current position on each call and stores nothing.
 */
#include "world/components/AreaDrawGizmo.h"

#include "engine/core/GameObject.h"

std::vector<engine::Vector3> AreaDrawGizmo::CellCentres() const {
  std::vector<engine::Vector3> out;
  const engine::Vector3 p = transform().position();
  const int n = slotNum;
  // With slotNum 2 the offsets are (-2, 0), (0, 1), (0, -1) and (2, 0); zero or less gives an
  // empty list.
  for (int k = 0; k < n; ++k)
    for (int i = 0; i < n; ++i)
      out.push_back(p + engine::Vector3{static_cast<float>(2 * (k + i) - 2 * n + 2), static_cast<float>(i - k), 0});
  return out;
}
