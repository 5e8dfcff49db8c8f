/*
 * Builds the block from the truncated local position on first use; once filled, the list ignores
 * later moves or size changes.
 */
#include "world/grid/GridArea.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "world/grid/GridCalculator.h"

const std::vector<IntVector2>& GridArea::GridList() {
  if (_gridList.empty()) {
    const engine::Vector3 p = transform().localPosition();
    _gridList = Murkhollow::Housing::GridCalculator::GetIsometricGrid(
        {static_cast<int>(std::trunc(p.x)), static_cast<int>(std::trunc(p.y))}, _row, _column);
  }
  return _gridList;
}
