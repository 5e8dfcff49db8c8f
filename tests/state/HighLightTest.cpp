// The highlight: a sorting group raised into it and lowered out of it by a fixed step.
#include <gtest/gtest.h>

#include "core/Managers.h"
#include "engine/core/GameObject.h"
#include "engine/render/SortingGroup.h"
#include "state/GameManager.h"
#include "support/GameFixture.h"

namespace {

class HighLightTest : public testing_support::GameTest {
 protected:
  // Each call makes a new object, so two groups in one test are independent although they share
  // the name NPC.
  engine::SortingGroup* Group(int order) {
    auto* group = engine::GameObject::Create("NPC")->AddComponent<engine::SortingGroup>();
    group->sortingOrder = order;
    return group;
  }
};

// withPlayer varies between the cases to show that it does not change the step taken by the
// target.
struct HighLightCase {
  const char* name;
  int before;
  bool on;
  bool withPlayer;
  int after;
};

// Raising 3 gives 8 and lowering 8 gives 3. There is no floor at zero: lowering 0 gives -5.
TEST_F(HighLightTest, TheTargetMovesByFiveEitherWay) {
  const HighLightCase cases[] = {
      {"raised with the player", 3, true, true, 8},
      {"raised alone", 3, true, false, 8},
      {"lowered", 8, false, true, 3},
      // Lowering does not ask whether the group was raised here: it always takes the step.
      {"lowered after being raised by other means", 12, false, false, 7},
      {"lowered below zero", 0, false, true, -5},
  };
  for (const HighLightCase& c : cases) {
    SCOPED_TRACE(c.name);
    engine::SortingGroup* group = Group(c.before);
    Managers::Game().HighLight(group, c.on, c.withPlayer);
    EXPECT_EQ(group->sortingOrder, c.after);
  }
}

// The two calls cancel out only because both use the same step: 4 becomes 9, then 4 again.
TEST_F(HighLightTest, OnAndOffReturnTheGroupToItsOrder) {
  engine::SortingGroup* group = Group(4);
  Managers::Game().HighLight(group, true, true);
  Managers::Game().HighLight(group, false, true);
  EXPECT_EQ(group->sortingOrder, 4);
}

// A null target is accepted with each combination of the two flags. The orders are checked after
// every call, since a raise and a later lowering would cancel out if only the end were checked.
TEST_F(HighLightTest, NoTargetLeavesEveryGroupAsItWas) {
  engine::SortingGroup* first = Group(2);
  engine::SortingGroup* second = Group(9);
  for (bool on : {true, false})
    for (bool withPlayer : {true, false}) {
      Managers::Game().HighLight(nullptr, on, withPlayer);
      EXPECT_EQ(first->sortingOrder, 2) << on << withPlayer;
      EXPECT_EQ(second->sortingOrder, 9) << on << withPlayer;
    }
}

}  // namespace
