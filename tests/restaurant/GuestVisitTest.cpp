// One guest's visit to the town with the cauldron open: the tour from MovePath_001, the line at the
// station's waypoint, the eating spot, the meal and the chewing, the sale, the exit road (no longer
// present from its first step) and the vanishing at the bus stop; taps during the meal.
#include "restaurant/GuestSceneFixture.h"

#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationArea.h"
#include "engine/navigation/NavigationSurface.h"
#include "engine/random/Random.h"
#include "engine/render/SortingGroup.h"
#include "engine/time/Time.h"
#include "missions/TutorialManager.h"
#include "restaurant/BusStation.h"
#include "restaurant/FoodMarketManager.h"
#include "restaurant/PurchaserManager.h"
#include "restaurant/guests/PurchaserController.h"
#include "restaurant/paths/PathFinder.h"
#include "restaurant/stations/CookwareWaitingHandler.h"
#include "restaurant/stations/WaitingLine.h"
#include "world/characters/Movement.h"

namespace {

using testing_support::GuestSceneTest;

class GuestVisitTest : public GuestSceneTest {
 protected:
  void SetUp() override {
    GuestSceneTest::SetUp();
    engine::Random::Seed(11);

    cauldron = Station("Cookware_Cauldron");
    line = cauldron->WaitingHandler();
    auto* lineGo = engine::GameObject::Create("WaitingLine");
    for (int i = 0; i < 15; ++i)
      engine::GameObject::Create("Point", lineGo)->transform().SetPosition({-24.0f - static_cast<float>(i), -3, 0});
    line->_waitingLine = lineGo->AddComponent<WaitingLine>();
    auto* spot = engine::GameObject::Create("EatSpot");
    spot->transform().SetPosition({-24, -1, 0});
    line->_eatSpot = spot;

    auto* stopGo = engine::GameObject::Create("BusStation");
    auto* target = engine::GameObject::Create("StationTarget", stopGo);
    target->transform().SetPosition({-40, -12, 0});
    stop = stopGo->AddComponent<BusStation>();
    stop->_stationTarget = target;
    RunFrames(1);
  }

  PurchaserController* MakeGuest() {
    auto* go = engine::GameObject::Create("Purchaser_001");
    go->SetActive(false);
    go->AddComponent<engine::SortingGroup>();
    go->AddComponent<engine::NavigationAgent>()->speed = 2;
    go->AddComponent<Movement>();
    go->AddComponent<PathFinder>();
    auto* guest = go->AddComponent<PurchaserController>();
    Json_Model_Purchaser row;
    row.CodeName = "Purchaser_001";
    row.Speed = 6;
    guest->SetData(row);
    guest->Init();
    guest->Register();
    guest->Spawn(Managers::FoodMarket().GetPositionBy(MovePath::MovePath_001));
    return guest;
  }

  // Runs until the guest is in `state`; the seconds it took, or a negative value after `limit`.
  double RunUntil(const PurchaserController* guest, CharacterState state, double limit = 120) {
    const double start = engine::Time::timeAsDouble();
    while (guest->State != state) {
      if (engine::Time::timeAsDouble() - start > limit) return -1;
      RunFrames(1);
    }
    return engine::Time::timeAsDouble() - start;
  }

  Cookware* cauldron = nullptr;
  CookwareWaitingHandler* line = nullptr;
  BusStation* stop = nullptr;
};

TEST_F(GuestVisitTest, OneGuestTourEatsAtTheStationAndVanishesAtTheStop) {
  PurchaserController* guest = MakeGuest();
  const float foodTime = static_cast<float>(cauldron->FoodTime());
  ASSERT_GT(foodTime, 1);
  guest->Enter();
  ASSERT_GE(RunUntil(guest, CharacterState::WaitingLine), 0);
  EXPECT_EQ(guest->GetPathFinder()->CurrentMovePath(), MovePath::MovePath_003);
  ASSERT_GE(RunUntil(guest, CharacterState::FrontOfWaitingLine, 30), 0);
  ASSERT_GE(RunUntil(guest, CharacterState::Eating, 30), 0);
  EXPECT_EQ(cauldron->CurrentPurchaser(), guest);
  EXPECT_EQ(line->WaitingCount(), 0);
  EXPECT_LT(engine::Vector2::Distance(guest->transform().position().xy(), {-24, -1}), 0.5f);

  const double eating = RunUntil(guest, CharacterState::ChewingFood, 30);
  EXPECT_NEAR(eating, foodTime, 0.1);
  const double chewing = RunUntil(guest, CharacterState::PathFinding, 10);
  EXPECT_NEAR(chewing, 3.3, 0.1);
  EXPECT_FALSE(cauldron->HasPurchaser());
  EXPECT_EQ(guest->VisitingCookware(), nullptr);
  EXPECT_TRUE(Present(guest));

  // On to MovePath_004; no station ahead, no ride: the nearest exit, then Exit_013 and the stop.
  EXPECT_EQ(guest->GetPathFinder()->CurrentMovePath(), MovePath::MovePath_004);
  RunFor(1);
  EXPECT_EQ(guest->GetPathFinder()->CurrentState(), PathState::ExitPath);
  EXPECT_FALSE(Present(guest));
  // A full town waits; the guest vanishing at the stop starts the cool-down.
  stop->SetBusState(BusIncomingState::Wait, true);
  ASSERT_GE(RunUntil(guest, CharacterState::Exiting, 60), 0);
  EXPECT_EQ(guest->GetPathFinder()->CurrentExitPath(), ExitPath::Exit_013);
  ASSERT_GE(RunUntil(guest, CharacterState::Disabled, 30), 0);
  EXPECT_FALSE(guest->gameObject()->activeSelf());
  EXPECT_TRUE(guest->IsPoolable());
  EXPECT_EQ(stop->State(), BusIncomingState::Cooltime);
  EXPECT_LT(engine::Vector2::Distance(guest->transform().position().xy(), stop->StationPos()), 0.5f);
}

TEST_F(GuestVisitTest, TapsShortenTheMealOnlyWhileEatingAndTheEatFoodStepEatsHalfASecond) {
  PurchaserController* guest = MakeGuest();
  const double foodTime = cauldron->FoodTime();
  guest->Enter();
  ASSERT_GE(RunUntil(guest, CharacterState::FrontOfWaitingLine), 0);
  guest->TouchEatTime();  // walking to the eating spot: nothing
  ASSERT_GE(RunUntil(guest, CharacterState::Eating, 30), 0);
  for (int i = 0; i < 3; ++i) guest->TouchEatTime();
  EXPECT_NEAR(RunUntil(guest, CharacterState::ChewingFood, 30), foodTime - 3, 0.1);
  guest->TouchEatTime();  // chewing: nothing
  EXPECT_NEAR(RunUntil(guest, CharacterState::PathFinding, 10), 3.3, 0.1);

  Managers::Tutorial().AddKey(TutorialKey::EatFood);
  PurchaserController* second = MakeGuest();
  second->Enter();
  ASSERT_GE(RunUntil(second, CharacterState::Eating), 0);
  EXPECT_NEAR(RunUntil(second, CharacterState::ChewingFood, 30), 0.5, 0.1);
}

}  // namespace
