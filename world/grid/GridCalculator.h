#pragma once
// Blocks of cells cut out of the lattice.
#include <vector>

#include "engine/math/Vector.h"
#include "world/grid/IntVector2.h"

namespace Murkhollow::Housing {

class GridCalculator {
 public:
  // A row x column block: for i < row (outer), j < column (inner) the cell
  // (pivot.x + 2(i - j), pivot.y + i + j - (row - 1)). Empty for row or column 0 or less.
  static std::vector<IntVector2> GetIsometricGrid(IntVector2 pivot, int row, int column);
  // The B x B diamond (B = bounds + addBounds) centred on (P.x, P.y - addBounds), P = pos
  // truncated: for k, m < B the cell (P.x - 2B + 2 + 2k + 2m, P.y - addBounds - k + m).
  static std::vector<IntVector2> GetUnderBorder(engine::Vector3 pos, int bounds, int addBounds);
  // The ring of cells around pos at distance bounds + 1, in four runs. The returned list is the
  // class's own and is refilled by the next call: copy the cells to keep them.
  static const std::vector<IntVector2>& GetBoundary(engine::Vector3 pos, int bounds);
};

}  // namespace Murkhollow::Housing
