/*
 * Computes blocks and rings of cells by stepping 2 in x for each 1 in y, which gives the diamond
 * shape of the grid. It works on numbers alone and checks no slot table.
 */
#include "world/grid/GridCalculator.h"

#include <cmath>

namespace Murkhollow::Housing {

namespace {
int Truncate(float v) { return static_cast<int>(std::trunc(v)); }
}  // namespace

std::vector<IntVector2> GridCalculator::GetIsometricGrid(IntVector2 pivot, int row, int column) {
  std::vector<IntVector2> cells;
  if (row <= 0 || column <= 0) return cells;
  cells.reserve(static_cast<std::size_t>(row) * static_cast<std::size_t>(column));
  // A 2 x 2 block at pivot (0, 0) gives (0, -1), (-2, 0), (2, 0) and (0, 1).
  for (int i = 0; i < row; ++i)
    for (int j = 0; j < column; ++j) cells.emplace_back(pivot.x + 2 * (i - j), pivot.y + i + j - (row - 1));
  return cells;
}

std::vector<IntVector2> GridCalculator::GetUnderBorder(engine::Vector3 pos, int bounds, int addBounds) {
  std::vector<IntVector2> cells;
  const int b = bounds + addBounds;
  if (b <= 0) return cells;
  const IntVector2 p{Truncate(pos.x), Truncate(pos.y)};
  cells.reserve(static_cast<std::size_t>(b) * static_cast<std::size_t>(b));
  for (int k = 0; k < b; ++k)
    for (int m = 0; m < b; ++m) cells.emplace_back(p.x - 2 * b + 2 + 2 * k + 2 * m, p.y - addBounds - k + m);
  return cells;
}

const std::vector<IntVector2>& GridCalculator::GetBoundary(engine::Vector3 pos, int bounds) {
  static std::vector<IntVector2> result;
  result.clear();
  const int c = bounds + 1;
  if (c <= 0) return result;
  const IntVector2 p{Truncate(pos.x), Truncate(pos.y)};
  // a + w always comes to 2c. For bounds 2 at (0, 0), c is 3 and the runs start at (6, 0), (0, 3),
  // (-6, 0) and (0, -3); each stops one step before the next start, giving 12 cells without
  // repeats.
  const int a = (bounds + 2) % 2 != 1 ? 2 : 0;
  const int w = 4 * (c / 2);
  auto run = [&](IntVector2 from, IntVector2 step) {
    for (int i = 0; i < c; ++i) result.emplace_back(from.x + step.x * i, from.y + step.y * i);
  };
  run({p.x + a + w, p.y}, {-2, 1});
  run({p.x, p.y + c}, {-2, -1});
  run({p.x - a - w, p.y}, {2, -1});
  run({p.x, p.y - c}, {2, 1});
  return result;
}

}  // namespace Murkhollow::Housing
