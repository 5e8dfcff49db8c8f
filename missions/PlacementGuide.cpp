#include "missions/PlacementGuide.h"

#include <algorithm>

#include "core/Managers.h"
#include "world/grid/GridManager.h"

void PlacementGuide::Awake() { Managers::Grid().Guide = this; }

GhostRangeState PlacementGuide::GuideFits(IntVector2 gridPos, const std::vector<FitCell>& fitSize) const {
  for (const FitCell& offset : fitSize) {
    const IntVector2 cell{gridPos.x + offset.x, gridPos.y + offset.y};
    if (std::find(GuideCells.begin(), GuideCells.end(), cell) == GuideCells.end()) return GhostRangeState::OutOfBound;
  }
  return GhostRangeState::Fitness;
}
