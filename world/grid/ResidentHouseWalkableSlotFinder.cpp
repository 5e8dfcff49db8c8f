/*
 * Builds the diamond of walkable cells once in Awake, then lets furniture footprints be taken out
 * of it by name, position and flip.
 */
#include "world/grid/ResidentHouseWalkableSlotFinder.h"

#include <cmath>

#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "housing/FitSizeData.h"

void ResidentHouseWalkableSlotFinder::Awake() {
  WalkableSlotFinder::Awake();
  SetWalkablePosition(IntVector2::zero(), _slotNum);
}

void ResidentHouseWalkableSlotFinder::SetWalkablePosition(IntVector2, int slotNum) {
  const int n = slotNum;
  // Steps along r move by (2, -1) and along j by (2, 1). With n = 2 the cells are (-2, 0), (0, 1),
  // (0, -1) and (2, 0), centred on the origin.
  for (int r = 0; r < n; ++r)
    for (int j = 0; j < n; ++j) AddBaseCell({2 - 2 * n + 2 * r + 2 * j, j - r});
}

void ResidentHouseWalkableSlotFinder::RemoveWalkablePosition(std::string_view furnitureName, engine::Vector2 pos, bool flip) {
  auto data = Managers::Resource().GetFitSizeData(furnitureName);
  if (!data) return;
  // Truncation goes toward zero, so -1.5 becomes -1, not -2.
  const IntVector2 anchor{static_cast<int>(std::trunc(pos.x)), static_cast<int>(std::trunc(pos.y))};
  for (const FitCell& offset : flip ? data->FlipFitSize() : data->FitSize())
    WalkableSlotFinder::RemoveWalkablePosition({anchor.x + offset.x, anchor.y + offset.y});
}
