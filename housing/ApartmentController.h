#pragma once
// The player's house floors: the sorting group of each room, under which that room's furniture
// and characters are placed.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"
#include "engine/render/SortingGroup.h"
#include "world/grid/GridTypes.h"

class ApartmentController : public engine::Component {
 public:
  // Room_01 .. Room_04 in order.
  std::vector<engine::Handle<engine::SortingGroup>> _furnitureGroups;

  // The group of a room; null outside the rooms or when the room has none.
  engine::SortingGroup* GetFurnitureGroup(HousingLocation room) const;

  template <class V>
  void Visit(V& v) {
    v("_furnitureGroups", _furnitureGroups);
  }
};
