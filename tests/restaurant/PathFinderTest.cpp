// Guests' path finders on the town's tour: waypoint by waypoint, queueing at open stations (the
// skip draw with three or more open), one ride per visit, the exit road with its deregistration,
// and the police's and the collector's walks past every station.
#include "restaurant/GuestSceneFixture.h"

#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationArea.h"
#include "engine/navigation/NavigationSurface.h"
#include "engine/random/Random.h"
#include "engine/render/SortingGroup.h"
#include "housing/furniture/Seat.h"
#include "missions/TutorialManager.h"
#include "restaurant/FoodMarketManager.h"
#include "restaurant/PurchaserManager.h"
#include "restaurant/guests/PurchaserController.h"
#include "restaurant/paths/PathFinder.h"
#include "restaurant/stations/CookwareWaitingHandler.h"
#include "world/characters/Movement.h"

namespace {

using testing_support::GuestSceneTest;

// A guest that records what its finder asks of it.
class TourGuest : public PurchaserController {
 public:
  // Null means that no ride is free; a test sets it to offer one.
  Seat* rideSeat = nullptr;
  int rides = 0;
  int exits = 0;
  int eats = 0;
  std::vector<MovePath> joinedAt;

  Seat* FindRides() override { return rideSeat; }
  // This override and the next two only count the call, so no ride, exit or meal really takes
  // place and the test decides when the tour goes on.
  void GotoFurniture() override { ++rides; }
  void Exit() override { ++exits; }
  void StartEating() override { ++eats; }
  // Notes the waypoint without calling the base, so the guest never moves up or eats. The line
  // still counts it, which is why tests free the place themselves with DequeueGuest().
  void JoinWaitingLine(CookwareWaitingHandler*, int, const std::vector<engine::Vector2>&) override {
    joinedAt.push_back(GetPathFinder()->CurrentMovePath());
  }
};

class PathFinderTest : public GuestSceneTest {
 protected:
  void SetUp() override {
    GuestSceneTest::SetUp();
    engine::Random::Seed(7);
  }

  // The finder type is a parameter so that police, collectors and trouble makers run through the
  // same setup. The finder is added before the guest, and Init() comes before Register(), after
  // which Present() finds the guest.
  template <class Finder = PathFinder>
  TourGuest* MakeGuest() {
    auto* go = engine::GameObject::Create("Purchaser_001");
    const engine::Vector2 start = Managers::FoodMarket().GetPositionBy(MovePath::MovePath_001);
    go->transform().SetPosition({start.x, start.y, 0});
    go->AddComponent<engine::SortingGroup>();
    // A high speed, matched by the model's below, lets long stretches of the tour fit into the
    // fixed RunFor() times of the tests.
    go->AddComponent<engine::NavigationAgent>()->speed = 20;
    go->AddComponent<Movement>();
    go->AddComponent<Finder>();
    auto* guest = go->AddComponent<TourGuest>();
    guest->Model.Speed = 20;
    guest->Init();
    guest->Register();
    return guest;
  }

  // The cauldron is open without being named: opening two more stations gives three enabled ones.
  static void Open(std::initializer_list<const char*> names) {
    SetFound(names);
    Managers::Cookware().CheckMission();
  }
  static CookwareWaitingHandler* Line(const std::string& station) { return Station(station)->WaitingHandler(); }
};

TEST_F(PathFinderTest, TheGuestQueuesAtTheOnlyOpenStationThenLeavesByTheNearestExitDeregistering) {
  TourGuest* guest = MakeGuest();
  PathFinder* finder = guest->GetPathFinder();
  finder->GoToMovePath();
  RunFor(10);
  ASSERT_EQ(guest->joinedAt, std::vector<MovePath>{MovePath::MovePath_003});
  EXPECT_EQ(Line("Cookware_Cauldron")->WaitingCount(), 1);
  ASSERT_EQ(finder->VisitedCookwareList().size(), 1u);
  EXPECT_TRUE(Present(guest));

  // After the meal the tour goes on: no station ahead, no ride, so the nearest exit.
  Line("Cookware_Cauldron")->DequeueGuest();
  finder->GoToNextMovePath();
  EXPECT_EQ(finder->CurrentMovePath(), MovePath::MovePath_004);
  RunFor(5);
  EXPECT_EQ(finder->CurrentState(), PathState::ExitPath);
  EXPECT_FALSE(Present(guest)) << "deregistered as it sets off on the exit road";
  RunFor(30);
  EXPECT_EQ(finder->CurrentExitPath(), ExitPath::Exit_013);
  // Exit() is called once, although the run goes on after the guest has reached the last exit
  // point.
  EXPECT_EQ(guest->exits, 1);
  EXPECT_EQ(guest->rides, 0);
}

TEST_F(PathFinderTest, WithThreeOpenStationsADrawBelowOneHalfSkipsAndTheStationIsNotReconsidered) {
  Open({"Cookware_FishGrill", "Cookware_BrickOven"});
  ASSERT_EQ(Managers::Cookware().EnabledCookwareList.size(), 3u);
  TourGuest* guest = MakeGuest();
  PathFinder* finder = guest->GetPathFinder();
  // Cauldron 0.49 skips, fish grill 0.5 queues.
  engine::Random::Script({0.49f, 0.5f});
  finder->SetCurrentState(PathState::MovePath);
  finder->GoToMovePath();
  RunFor(10);
  EXPECT_EQ(guest->joinedAt, std::vector<MovePath>{MovePath::MovePath_004});
  EXPECT_EQ(Line("Cookware_Cauldron")->WaitingCount(), 0);
  EXPECT_EQ(Line("Cookware_FishGrill")->WaitingCount(), 1);
  // The skipped cauldron counts as visited along with the fish grill, and that is what keeps the
  // guest from considering it again below.
  EXPECT_EQ(finder->VisitedCookwareList().size(), 2u);

  // Back at the cauldron (as after a ride): visited, so it walks on without a draw.
  Line("Cookware_FishGrill")->DequeueGuest();
  const uint64_t draws = engine::Random::DrawCount();
  finder->JoinWaitingList(Station("Cookware_Cauldron"));
  EXPECT_EQ(engine::Random::DrawCount(), draws);
  EXPECT_EQ(Line("Cookware_Cauldron")->WaitingCount(), 0);
}

TEST_F(PathFinderTest, WithTwoOpenStationsOrInATutorialEveryGuestQueuesButTheDrawIsAlwaysTaken) {
  for (const bool tutorial : {false, true}) {
    SCOPED_TRACE(tutorial);
    if (tutorial) Open({"Cookware_BrickOven"});
    else Open({"Cookware_FishGrill"});
    Managers::Tutorial().IsTutorial = tutorial;
    TourGuest* guest = MakeGuest();
    // 0 is below one half and would mean a skip if the draw decided, so joining the line shows
    // that its result is ignored here.
    engine::Random::Script({0.0f});
    const uint64_t draws = engine::Random::DrawCount();
    guest->GetPathFinder()->JoinWaitingList(Station("Cookware_Cauldron"));
    // The draw is taken even though it can't matter, so the number of random values used doesn't
    // depend on how many stations are open or on the tutorial.
    EXPECT_EQ(engine::Random::DrawCount(), draws + 1);
    EXPECT_EQ(guest->joinedAt.size(), 1u);
    // Empties the line so that the second pass starts from the same state as the first.
    Line("Cookware_Cauldron")->DequeueGuest();
  }
  Managers::Tutorial().IsTutorial = false;
}

TEST_F(PathFinderTest, AFullLineSendsANewcomerOn) {
  CookwareWaitingHandler* line = Line("Cookware_Cauldron");
  for (int i = 0; i < 15; ++i) {
    TourGuest* g = MakeGuest();
    // Joining is called directly, without the walk, so every guest's finder is still at
    // MovePath_001.
    g->GetPathFinder()->JoinWaitingList(Station("Cookware_Cauldron"));
  }
  ASSERT_EQ(line->WaitingCount(), 15);
  TourGuest* late = MakeGuest();
  late->GetPathFinder()->JoinWaitingList(Station("Cookware_Cauldron"));
  EXPECT_EQ(line->WaitingCount(), 15);
  EXPECT_TRUE(late->joinedAt.empty());
  // Refused by the full line, the finder moves on one waypoint, from MovePath_001 to MovePath_002,
  // instead of waiting for a place.
  EXPECT_EQ(late->GetPathFinder()->CurrentMovePath(), MovePath::MovePath_002);
}

TEST_F(PathFinderTest, OneRidePerVisitAtTheRideWaypointOrWhenNoStationLiesAhead) {
  // Only the seat's address matters: the guest's GotoFurniture() override counts the call and
  // never touches the seat.
  Seat seatStandIn;
  TourGuest* guest = MakeGuest();
  guest->rideSeat = &seatStandIn;
  PathFinder* finder = guest->GetPathFinder();
  // No open station ahead of MovePath_004: the ride instead of the exit.
  finder->GoToNextMovePath();
  finder->GoToNextMovePath();
  finder->GoToNextMovePath();
  ASSERT_EQ(finder->CurrentMovePath(), MovePath::MovePath_004);
  finder->MoveProcess();
  EXPECT_EQ(guest->rides, 1);
  EXPECT_TRUE(finder->IsPlayed());
  // Resuming at the ride waypoint after it: no second ride, and no station ahead: out.
  for (int i = 4; i < 12; ++i) finder->GoToNextMovePath();
  ASSERT_EQ(finder->CurrentMovePath(), MovePath::MovePath_012);
  finder->SetCurrentState(PathState::MovePath);
  finder->MoveProcess();
  EXPECT_EQ(guest->rides, 1);
  EXPECT_EQ(finder->CurrentState(), PathState::ExitPath);

  // A fresh visit rides again at MovePath_012 even with a station ahead.
  Open({"Cookware_Griddle"});
  finder->Init();
  EXPECT_FALSE(finder->IsPlayed());
  EXPECT_TRUE(finder->VisitedCookwareList().empty());
  // Eleven steps reach MovePath_012 only from MovePath_001, so this also shows that Init() puts
  // the finder back at the start of the tour.
  for (int i = 0; i < 11; ++i) finder->GoToNextMovePath();
  finder->MoveProcess();
  // The counter lives in the guest and isn't reset by the finder's Init(): one ride from the first
  // visit and one from this.
  EXPECT_EQ(guest->rides, 2);
}

TEST_F(PathFinderTest, PoliceAndCollectorsWalkPastEveryStationTakeNoRideAndStayRegistered) {
  Seat seatStandIn;
  for (const bool police : {true, false}) {
    SCOPED_TRACE(police);
    TourGuest* guest = police ? MakeGuest<PolicePathFinder>() : MakeGuest<TipCollectorPathFinder>();
    guest->rideSeat = &seatStandIn;
    PathFinder* finder = guest->GetPathFinder();
    const uint64_t draws = engine::Random::DrawCount();
    finder->GoToMovePath();
    RunFor(40);
    EXPECT_TRUE(guest->joinedAt.empty());
    EXPECT_EQ(Line("Cookware_Cauldron")->WaitingCount(), 0);
    // The open station is still entered as visited, although the finder neither draws for it nor
    // joins its line.
    EXPECT_EQ(finder->VisitedCookwareList().size(), 1u);
    // A seat is on offer throughout, so no ride means that these finders pass it up, not that none
    // was free.
    EXPECT_EQ(guest->rides, 0);
    EXPECT_EQ(engine::Random::DrawCount(), draws);
    EXPECT_EQ(finder->CurrentState(), PathState::ExitPath);
    // Unlike an ordinary guest, they stay on the purchaser list after setting off on the exit
    // road.
    EXPECT_TRUE(Present(guest));
  }
}

TEST_F(PathFinderTest, ATroubleMakerGoesToTheTroublePositionOnceAndStaysRegistered) {
  CookwareWaitingHandler* line = Line("Cookware_Cauldron");
  auto* spot = engine::GameObject::Create("EatSpot");
  spot->transform().SetPosition({-24, -4, 0});
  line->_eatSpot = spot;
  // The trouble position is taken from the eating spot, 2 to the right and 0.2 down: -24 + 2 = -22
  // and -4 - 0.2 = -4.2.
  EXPECT_EQ(line->GetTroublePosition(), (engine::Vector2{-22, -4.2f}));
  TourGuest* guest = MakeGuest<EnemyPathFinder>();
  PathFinder* finder = guest->GetPathFinder();
  finder->JoinWaitingList(Station("Cookware_Cauldron"));
  RunFor(5);
  // The trouble maker starts eating without ever queueing, so the line's count stays at 0.
  EXPECT_EQ(guest->eats, 1);
  EXPECT_EQ(line->WaitingCount(), 0);
  EXPECT_LT(engine::Vector2::Distance(guest->transform().position().xy(), {-22, -4.2f}), 0.5f);
  // The second call finds the station already visited, so the finder steps on to MovePath_002
  // instead of making trouble again.
  finder->JoinWaitingList(Station("Cookware_Cauldron"));
  EXPECT_EQ(finder->CurrentMovePath(), MovePath::MovePath_002);
  finder->GoToNearestExit();
  // Setting off for the exit doesn't take a trouble maker off the list, in contrast to an ordinary
  // guest.
  EXPECT_TRUE(Present(guest));
}

}  // namespace
