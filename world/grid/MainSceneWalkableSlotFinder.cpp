/*
 * Adds the land's (n + 2) x (n + 2) diamond centred on areaPos, then takes the marked cells out
 * again.
 */
#include "world/grid/MainSceneWalkableSlotFinder.h"

void MainSceneWalkableSlotFinder::SetWalkablePosition(IntVector2 areaPos, int slotNum) {
  const int n = slotNum;
  for (int r = 0; r < n + 2; ++r)
    for (int j = 0; j < n + 2; ++j) AddBaseCell({areaPos.x - 2 * n - 2 + 2 * r + 2 * j, areaPos.y + j - r});
  UpdateNotWalkableSlots();
  for (const IntVector2& cell : _notWalkableSlotList) RemoveWalkablePosition(cell);
}
