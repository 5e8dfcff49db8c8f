#pragma once
// A resident's house: the _slotNum x _slotNum diamond around the grid origin, less the footprints
// of the house's furniture as it is set up.
#include <string_view>

#include "world/grid/WalkableSlotFinder.h"

class ResidentHouseWalkableSlotFinder : public WalkableSlotFinder {
 public:
  int _slotNum = 0;

  void Awake() override;
  void SetWalkablePosition(IntVector2 areaPos, int slotNum) override;
  using WalkableSlotFinder::RemoveWalkablePosition;
  // Removes a furniture's footprint (flipped when flip) anchored at pos truncated.
  void RemoveWalkablePosition(std::string_view furnitureName, engine::Vector2 pos, bool flip);

  template <class V>
  void Visit(V& v) {
    v("_notWalkableSlotParent", _notWalkableSlotParent);
    v("_slotNum", _slotNum);
  }
};
