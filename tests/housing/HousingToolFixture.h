#pragma once
// Housing mode's tools in the town (floor painting, delete mode, layout pages): furniture placed on
// free cells, taps and strokes at world points.
#include <initializer_list>
#include <string>

#include "housing/HousingFixture.h"

namespace housing_test {

class HousingToolTest : public HousingTest {
 protected:
  void SetUp() override {
    HousingTest::SetUp();
    housing().IsHousing = false;
  }
  // A furniture placed on the first free floor cell where it fits, numbered index.
  Furniture* Place(const std::string& name, int index) {
    auto row = world_test::PlacementRow(name, 2, {0, 0}, 9999, false, index);
    for (IntVector2 c : grid().FloorSlotList)
      if (grid().CommonFits(c, row->GetFits(false), 2) == GhostRangeState::Fitness) {
        Furniture* f = housing().PlaceFurniture(row, c);
        RunFrames(30);
        return f;
      }
    ADD_FAILURE() << "no room for " << name;
    return nullptr;
  }
  void Tap(engine::Vector2 at) {
    Down(at);
    Up();
  }
  // A stroke: the press, then a drag event at every later point.
  void Stroke(std::initializer_list<engine::Vector2> points) {
    auto it = points.begin();
    Down(*it);
    for (++it; it != points.end(); ++it) Move(*it);
    Up();
  }
};

}  // namespace housing_test
