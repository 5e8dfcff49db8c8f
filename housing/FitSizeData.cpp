#include "housing/FitSizeData.h"

#include <cmath>
#include <limits>

namespace {

// Truncation toward zero; a value outside the integer range (or not a number) cannot come from a
// sane footprint, so it is held at the range's edge (0 for not a number) instead of overflowing.
int TruncateCell(float v) {
  if (std::isnan(v)) return 0;
  constexpr double kMin = std::numeric_limits<int>::min();
  constexpr double kMax = std::numeric_limits<int>::max();
  const double d = std::trunc(static_cast<double>(v));
  if (d <= kMin) return std::numeric_limits<int>::min();
  if (d >= kMax) return std::numeric_limits<int>::max();
  return static_cast<int>(d);
}

}  // namespace

std::vector<FitCell> FitSizeData::FitSize() const {
  std::vector<FitCell> cells;
  cells.reserve(_fitSize.size());
  for (const auto& v : _fitSize) cells.push_back({TruncateCell(v.x), TruncateCell(v.y)});
  return cells;
}

std::vector<FitCell> FitSizeData::FlipFitSize() const {
  std::vector<FitCell> cells = FitSize();
  // -INT_MIN does not exist: the mirrored edge stays at the edge.
  for (auto& c : cells) c.x = c.x == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : -c.x;
  return cells;
}
