// The salesman's visit in the town: his wait from level 3 (and at once after a level-up), the bus
// that brings him with a new visit, his walk to the stand and his countdown, the stay's end that
// waits until he is idle, and his walk back to the bus stop that starts the wait again.
#include "restaurant/GuestSceneFixture.h"

#include <memory>

#include "core/ObserverManager.h"
#include "core/TimeKeeper.h"
#include "core/TimeManager.h"
#include "data/DataManager.h"
#include "engine/navigation/NavigationArea.h"
#include "engine/navigation/NavigationSurface.h"
#include "engine/random/Random.h"
#include "engine/ui/Text.h"
#include "missions/TutorialManager.h"
#include "restaurant/PurchaserManager.h"
#include "restaurant/BusStation.h"
#include "restaurant/bus/BusPassengerGenerator.h"
#include "shop/SalesmanManager.h"
#include "shop/salesman/SalesmanController.h"
#include "shop/salesman/SalesmanSpawner.h"
#include "state/records/Json_Client_Player.h"
#include "state/records/Json_Client_SalesmanSlot.h"

namespace {

// Follows one salesman from the wait for his bus to his departure, on two separate clocks. Tick
// raises the periodic update that the spawner's wait and stay timers count, one call per second,
// while RunFrames and RunUntil let him walk and change state. A test sets the level, restarts the
// spawner, ticks the wait full and calls Arrive, in this order, since the bus has no salesman to
// offer until he is due.
class SalesmanVisitTest : public testing_support::GuestSceneTest {
 protected:
  void SetUp() override {
    GuestSceneTest::SetUp();
    // A fatal failure in the base SetUp returns from that function alone, so it has to be checked
    // here before the scene is used.
    if (HasFatalFailure()) return;
    // A fixed seed makes random choices come out the same on each run.
    engine::Random::Seed(3);
    LoadTable("Salesman", Managers::Data().Model_SalesmanList);
    Managers::Salesman().Init();
    if (!Managers::Data().SalesmanData())
      Managers::Data().Client_SalesmanSlotList = {std::make_shared<Json_Client_SalesmanSlot>()};
    ASSERT_NE(Spawner(), nullptr) << "the town scene carries the salesman's spawner";
    // The ground up to his stand beside the bus stop.
    auto* ground = engine::GameObject::Create("Stand Ground");
    ground->AddComponent<engine::NavigationArea>()->rects = {{-42, -14, 30, 34}};
    // The mesh is built again after the area is added; one built earlier does not cover the new
    // ground, and he could not walk to his stand.
    engine::GameObject::FindGlobal("Navigation")->GetComponent<engine::NavigationSurface>()->BuildNavMesh();
  }

  static SalesmanSpawner* Spawner() { return Managers::Salesman().Spawner.Get(); }
  static Json_Client_SalesmanSlot& Slot() { return *Managers::Data().SalesmanData(); }
  // Raises the event directly without running frames, so long waits pass at once and he does not
  // move meanwhile.
  static void Tick(int seconds) {
    for (int i = 0; i < seconds; ++i) ObserverManager::Raise(Managers::Time().ePeriodicUpdate);
  }
  static void SetLevel(int level) { Managers::Data().PlayerData()->Level = level; }

  // The spawner's start again, as at a scene start.
  static void Restart() {
    // Both timers are released first, so that the binding done in Start does not come on top of an
    // earlier one.
    Spawner()->_spawnTimeKeeper->Unbind();
    Spawner()->_stayTimeKeeper->Unbind();
    Spawner()->Start();
  }

  // Boards the due salesman on the next bus and lets him off where the bus stops.
  SalesmanController* Arrive() {
    auto* generator = engine::GameObject::Create("Generator")->AddComponent<BusPassengerGenerator>();
    SalesmanController* salesman = nullptr;
    // Asks the generator as a bus would and picks the salesman by type from the passengers. With
    // none due the result is null, which the tests also use to show that no second one comes.
    for (const auto& p : generator->FindAllPassengers())
      if (auto* s = dynamic_cast<SalesmanController*>(p.Get())) salesman = s;
    if (!salesman) return nullptr;
    salesman->Spawn({-30, -8});
    salesman->Enter();
    return salesman;
  }
};

TEST_F(SalesmanVisitTest, FromLevelThreeTheWaitEndsAfterTwelveHundredSecondsAndTheNextBusBringsANewVisit) {
  // Set before Restart, because the spawner looks at the level when it starts.
  SetLevel(3);
  Restart();
  // With 1200 seconds to wait, tick 1200 leaves him not ready and tick 1201 makes him due. The
  // other tests therefore tick kSpawnTime + 1.
  Tick(SalesmanSpawner::kSpawnTime);
  EXPECT_FALSE(Spawner()->IsSpawnReady) << "the wait completes on the tick after its last second";
  Tick(1);
  ASSERT_TRUE(Spawner()->IsSpawnReady);

  SalesmanController* salesman = Arrive();
  ASSERT_NE(salesman, nullptr);
  EXPECT_EQ(Managers::Salesman().CurrentSalesman.Get(), salesman);
  EXPECT_EQ(Slot().Salseman_CodeName, salesman->Data().CodeName) << "a new visit is written to the record";
  EXPECT_EQ(salesman->State, CharacterState::Entering);
  EXPECT_EQ(Arrive(), nullptr) << "one salesman at a time";

  ASSERT_TRUE(RunUntil([&] { return salesman->State == CharacterState::Idle; }, 120));
  // A few frames more, so that what follows from reaching the stand, such as the countdown label,
  // is in place.
  RunFrames(2);
  EXPECT_EQ(salesman->transform().position().xy(), SalesmanController::kStandPos);
  EXPECT_EQ(Spawner()->RemainingTime(), SalesmanSpawner::kStayTime) << "the stay starts when he reaches his stand";
  EXPECT_TRUE(salesman->IsRunning);
  ASSERT_TRUE(salesman->_timerTMP);
  EXPECT_TRUE(salesman->_timerTMP->gameObject()->activeSelf());
  // 600 seconds is the full stay, so the label must start at the top of the countdown.
  EXPECT_EQ(salesman->_timerTMP->text(), TimeManager::ConvertTimeText(int64_t{600}));
}

TEST_F(SalesmanVisitTest, BelowLevelThreeNoWaitRunsAndALevelUpFromThreeMakesHimDueAtOnce) {
  SetLevel(2);
  Restart();
  Tick(SalesmanSpawner::kSpawnTime + 5);
  EXPECT_FALSE(Spawner()->IsSpawnReady);
  // SetLevel merely writes the field, so the event is raised by hand. Here it comes with the level
  // still at 2.
  ObserverManager::Raise(Managers::Observer().ePlayerLevelUp);
  Tick(1);
  EXPECT_FALSE(Spawner()->IsSpawnReady) << "a level-up to level 2 changes nothing";

  SetLevel(3);
  // No Restart this time: the level-up alone has to begin the wait that the start at level 2 left
  // out.
  ObserverManager::Raise(Managers::Observer().ePlayerLevelUp);
  EXPECT_FALSE(Spawner()->IsSpawnReady);
  Tick(1);
  EXPECT_TRUE(Spawner()->IsSpawnReady) << "the level-up fills the wait: due one second later";
}

TEST_F(SalesmanVisitTest, TheCountdownTurnsSoftRedFromSixtySecondsLeft) {
  struct Case {
    int64_t seconds;
    engine::Color color;
  };
  const engine::Color softRed(1, 0.5f, 0.5f, 1);
  // 61 and 60 fix the limit: sixty seconds left is already red. Zero stays red and has no colour
  // of its own.
  for (const Case& c : {Case{61, engine::Color::White()}, Case{60, softRed}, Case{0, softRed}})
    EXPECT_EQ(SalesmanController::CountColor(c.seconds), c.color) << c.seconds;
}

TEST_F(SalesmanVisitTest, TheStayEndsOnlyOnceHeIsIdleAndHisWalkBackStartsTheWaitAgain) {
  SetLevel(3);
  Restart();
  Tick(SalesmanSpawner::kSpawnTime + 1);
  SalesmanController* salesman = Arrive();
  ASSERT_NE(salesman, nullptr);
  ASSERT_TRUE(RunUntil([&] { return salesman->State == CharacterState::Idle; }, 120));

  // Tapped: the greeting holds him while the stay runs out.
  salesman->Selected();
  EXPECT_EQ(salesman->State, CharacterState::Selected);
  // One tick beyond the stay, as with the wait: the timer completes on the tick after its last
  // second.
  Tick(SalesmanSpawner::kStayTime + 1);
  EXPECT_TRUE(Slot().Salseman_CodeName.empty()) << "the stay's end clears the visit";
  // Frames in which he would walk off if the end of the stay were acted on in any state.
  RunFrames(30);
  EXPECT_EQ(salesman->State, CharacterState::Selected) << "he does not leave while the player talks to him";

  // Puts him back to idle, where the stay that ended meanwhile is noticed and he sets out within
  // two frames.
  salesman->StartPreviousBehaviour();
  RunFrames(2);
  EXPECT_EQ(salesman->State, CharacterState::Exiting);
  ASSERT_TRUE(RunUntil([&] { return salesman->State == CharacterState::Disabled; }, 240));
  // The reference has to be dropped when he is gone, as a salesman still held there would stand
  // for a visit that is over.
  EXPECT_FALSE(Managers::Salesman().CurrentSalesman);
  EXPECT_FALSE(Spawner()->IsSpawnReady);
  EXPECT_EQ(Spawner()->RemainingTime_Spawn(), SalesmanSpawner::kSpawnTime) << "the wait starts again from zero";
}

TEST_F(SalesmanVisitTest, TappedOnHisWayInHeWalksOnAfterTheDialogAndATutorialTapDoesNothing) {
  SetLevel(3);
  Restart();
  Tick(SalesmanSpawner::kSpawnTime + 1);
  SalesmanController* salesman = Arrive();
  ASSERT_NE(salesman, nullptr);
  // Lets him walk a little, so that the tap catches him on his way and not at the bus.
  RunFrames(10);
  ASSERT_EQ(salesman->State, CharacterState::Entering);

  Managers::Tutorial().IsTutorial = true;
  salesman->Selected();
  EXPECT_EQ(salesman->State, CharacterState::Entering) << "no tap during a tutorial";
  Managers::Tutorial().IsTutorial = false;

  salesman->Selected();
  EXPECT_EQ(salesman->State, CharacterState::Selected);
  // He has not reached his stand, so no countdown may be running.
  EXPECT_FALSE(salesman->IsRunning);
  salesman->StartPreviousBehaviour();
  EXPECT_EQ(salesman->State, CharacterState::Entering) << "the dialog cancelled: he walks on";
  ASSERT_TRUE(RunUntil([&] { return salesman->State == CharacterState::Idle; }, 120));
  // A full stay shows that neither the tap nor the pause used up any of it.
  EXPECT_EQ(Spawner()->RemainingTime(), SalesmanSpawner::kStayTime);
}

TEST_F(SalesmanVisitTest, ASalesmanStayingAtSceneStartStandsAtOnceAlsoBelowLevelThree) {
  SetLevel(1);
  // A code name in the record is what marks a visit as going on, so the restart has to put him
  // back without a bus.
  Slot().Salseman_CodeName = "Salesman_001";
  Restart();
  SalesmanController* salesman = Managers::Salesman().CurrentSalesman.Get();
  ASSERT_NE(salesman, nullptr);
  EXPECT_EQ(salesman->State, CharacterState::Idle);
  EXPECT_EQ(salesman->transform().position().xy(), SalesmanController::kStandPos);
  // The stay has to count on at level 1 too: the level limits the wait for a new visit, not one
  // already begun.
  EXPECT_TRUE(Spawner()->_stayTimeKeeper->HasBind());
}

}  // namespace
