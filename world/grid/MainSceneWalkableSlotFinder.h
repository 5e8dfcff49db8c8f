#pragma once
// The town's walkable cells: every bought land's diamond widened by one ring, less the cells of
// the scene's not-walkable markers.
#include "world/grid/WalkableSlotFinder.h"

class MainSceneWalkableSlotFinder : public WalkableSlotFinder {
 public:
  void SetWalkablePosition(IntVector2 areaPos, int slotNum) override;

  template <class V>
  void Visit(V& v) {
    v("_notWalkableSlotParent", _notWalkableSlotParent);
  }
};
