// The food-market registry over the town's path controller: waypoint positions and the nearest
// waypoint, the open stations at and ahead of a waypoint, the waiting lines, and the scene clear.
#include "restaurant/StationSceneFixture.h"

#include "restaurant/FoodMarketManager.h"
#include "restaurant/paths/FoodMarketPathController.h"
#include "restaurant/payment/Tip_Coin.h"
#include "restaurant/stations/CookwareWaitingHandler.h"

namespace {

using testing_support::StationSceneTest;

// Loads the town on top of the station scene, so the registry has a path controller with real
// waypoints and stations to answer from.
class FoodMarketRegistryTest : public StationSceneTest {
 protected:
  void SetUp() override {
    StationSceneTest::SetUp();
    LoadTown();
  }
  static FoodMarketManager& market() { return Managers::FoodMarket(); }
};

TEST_F(FoodMarketRegistryTest, ThePathControllerBindsEveryWaypointAndTheSevenStations) {
  FoodMarketPathController* paths = market().PathController.Get();
  ASSERT_NE(paths, nullptr);
  ASSERT_EQ(paths->MovePathDict().size(), 17u);
  ASSERT_EQ(paths->ExitDict().size(), 13u);
  // Each key equals its place in the list, so the waypoints are bound in enum order without gaps.
  for (int i = 0; i < kMovePathCount; ++i) EXPECT_EQ(static_cast<int>(paths->MovePathDict()[i].first), i);
  // Keys count from 0 and object names from 001, so key 16 belongs to MovePath_017 and key 12 to
  // Exit_013.
  EXPECT_EQ(paths->MovePathDict()[16].second->name(), "MovePath_017");
  EXPECT_EQ(paths->ExitDict()[12].second->name(), "Exit_013");
  ASSERT_EQ(paths->CookwareDict().size(), 7u);
  for (std::size_t i = 0; i < kCookwareWaypoints.size(); ++i) {
    EXPECT_EQ(paths->CookwareDict()[i].first, kCookwareWaypoints[i].second);
    EXPECT_EQ(paths->CookwareDict()[i].second->gameObject()->name(), kCookwareWaypoints[i].first);
  }
  const engine::Vector3 third = paths->MovePathDict()[2].second->transform().position();
  // The registry's position is the waypoint's world position with z dropped.
  EXPECT_EQ(market().GetPositionBy(MovePath::MovePath_003), (engine::Vector2{third.x, third.y}));
  const engine::Vector3 exit = paths->ExitDict()[4].second->transform().position();
  EXPECT_EQ(market().GetPositionBy(ExitPath::Exit_005), (engine::Vector2{exit.x, exit.y}));
}

TEST_F(FoodMarketRegistryTest, TheNearestWaypointIgnoresDepthAndPrefersTheEarlierOfATie) {
  const engine::Vector2 a = market().GetPositionBy(MovePath::MovePath_005);
  const engine::Vector2 b = market().GetPositionBy(MovePath::MovePath_006);
  // The point lies about 0.22 from the waypoint in the plane, and its depth of 50 must not sway
  // the choice.
  EXPECT_EQ(market().GetNearestMovePath({a.x + 0.1f, a.y + 0.2f, 50}), MovePath::MovePath_005);
  // The midpoint is equally far from both waypoints, so the one that comes first in the order
  // wins.
  EXPECT_EQ(market().GetNearestMovePath({(a.x + b.x) / 2, (a.y + b.y) / 2, 0}), MovePath::MovePath_005);
  EXPECT_EQ(market().GetNearestMovePath({b.x, b.y, -3}), MovePath::MovePath_006);
  const engine::Vector2 last = market().GetPositionBy(ExitPath::Exit_013);
  // There is no greatest distance: a point 100 units away still gets its nearest exit.
  EXPECT_EQ(market().GetNearestExitPath({last.x - 100, last.y, 0}), ExitPath::Exit_013);
}

TEST_F(FoodMarketRegistryTest, StationsCountAtTheirWaypointOnlyOnceOpen) {
  // The defaults open only the cauldron (at MovePath_003).
  EXPECT_EQ(market().GetCookware(MovePath::MovePath_003), Station("Cookware_Cauldron"));
  // The fish grill stands at this waypoint, but until it is open the lookup answers null.
  EXPECT_EQ(market().GetCookware(MovePath::MovePath_004), nullptr);
  EXPECT_EQ(market().GetCookware(MovePath::MovePath_001), nullptr);
  // FindCookware looks ahead of the given waypoint and leaves the waypoint itself out: from 001 it
  // finds the cauldron at 003, from 003 it no longer does.
  EXPECT_EQ(market().FindCookware(MovePath::MovePath_001), Station("Cookware_Cauldron"));
  EXPECT_EQ(market().FindCookware(MovePath::MovePath_003), nullptr);

  SetFound({"Cookware_FishGrill"});
  // Run after the found mark is set, so that the grill is open for the lookups below.
  Managers::Cookware().CheckMission();
  EXPECT_EQ(market().GetCookware(MovePath::MovePath_004), Station("Cookware_FishGrill"));
  EXPECT_EQ(market().FindCookware(MovePath::MovePath_003), Station("Cookware_FishGrill"));
  EXPECT_EQ(market().FindCookware(MovePath::MovePath_017), nullptr);
  // The griddle is opened by hand, with its record marked first and the station enabled after.
  Managers::Data().Client_CookwareList.back()->IsFound = true;
  Station("Cookware_Griddle")->Enable();
  // The search passes over the closed stations between the grill and the griddle.
  EXPECT_EQ(market().FindCookware(MovePath::MovePath_004), Station("Cookware_Griddle"));
  // The griddle stands at this last waypoint, so an open station there still does not count as
  // ahead.
  EXPECT_EQ(market().FindCookware(MovePath::MovePath_017), nullptr);

  Cookware* cauldron = Station("Cookware_Cauldron");
  EXPECT_EQ(market().GetWaitingHandlerBy(cauldron), cauldron->WaitingHandler());
  EXPECT_NE(cauldron->WaitingHandler(), nullptr);
  EXPECT_EQ(market().GetWaitingHandlerBy(nullptr), nullptr);
}

TEST_F(FoodMarketRegistryTest, ClearEmptiesTheListsAndKeepsThePathController) {
  auto* coin = engine::GameObject::Create("Tip")->AddComponent<Tip_Coin>();
  // Gives the clear a filled list to empty.
  market().TipCoinList.emplace_back(coin);
  FoodMarketPathController* paths = market().PathController.Get();
  market().Clear();
  EXPECT_TRUE(market().TipCoinList.empty());
  EXPECT_TRUE(market().TipPocketList.empty());
  EXPECT_TRUE(market().RidesList.empty());
  EXPECT_TRUE(market().SpecialDecoList.empty());
  // The controller belongs to the loaded town, which the clear leaves standing, so lookups keep
  // working afterwards.
  EXPECT_EQ(market().PathController.Get(), paths);
}

// Uses a registry of its own whose controller was never set. The nearest lookups fall back to the
// first enum value, so a caller cannot tell this answer from a real match, while stations come
// back null and the position is zero.
TEST(FoodMarketRegistryWithoutScene, LookupsWithoutAPathControllerAnswerTheFirstValues) {
  FoodMarketManager market;
  EXPECT_EQ(market.GetNearestMovePath({3, 4, 0}), MovePath::MovePath_001);
  EXPECT_EQ(market.GetNearestExitPath({3, 4, 0}), ExitPath::Exit_001);
  EXPECT_EQ(market.GetCookware(MovePath::MovePath_003), nullptr);
  EXPECT_EQ(market.FindCookware(MovePath::MovePath_001), nullptr);
  EXPECT_EQ(market.GetPositionBy(MovePath::MovePath_002), (engine::Vector2{}));
}

}  // namespace
