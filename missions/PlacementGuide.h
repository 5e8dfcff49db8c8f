#pragma once
// The placement lesson's guide grid: while activated, a footprint fits only on the guide's cells.
// It registers as GridManager::Guide when created.
#include <vector>

#include "engine/core/Component.h"
#include "housing/FitSizeData.h"
#include "world/grid/GridTypes.h"
#include "world/grid/IntVector2.h"

class PlacementGuide : public engine::Component {
 public:
  bool IsActivated = false;
  // The guide's current cells.
  std::vector<IntVector2> GuideCells;

  void Awake() override;
  // Fitness when every footprint cell (gridPos + offset) is a guide cell, else OutOfBound.
  GhostRangeState GuideFits(IntVector2 gridPos, const std::vector<FitCell>& fitSize) const;
};
