// The police officer: its tour, the chase of the trouble-maker that sets off for a waypoint, the
// hits at the end of each "Attack_1", the chase dropped when the target is defeated by taps, and
// its first sighting in the collection.
#include "restaurant/TroubleMakerFixture.h"

#include "core/PoolManager.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "restaurant/FoodMarketManager.h"
#include "restaurant/guests/EnemyController.h"
#include "restaurant/guests/PoliceController.h"
#include "restaurant/paths/PathFinder.h"
#include "server/EventLogic.h"
#include "state/records/Json_Client_Collect_Friend.h"
#include "world/CharacterManager.h"
#include "world/characters/Movement.h"
#include "world/characters/SpineController.h"

namespace {

// Plays the police officer against a spawned trouble-maker in simulated time and reads back its
// state, target, speed and the hits it lands. The two chase tests put the officer on patrol first
// and bring in the trouble-maker second, so that the arrival itself starts the chase. RunFor and
// RunUntil then move time on, because the officer attacks, and lets go of a defeated target, only
// as time passes. The last test follows the officer's collection record across two spawns.
class PoliceTest : public testing_support::TroubleMakerSceneTest {
 protected:
  void SetUp() override {
    TroubleMakerSceneTest::SetUp();
    // A fixed seed makes the random draws repeat from run to run.
    engine::Random::Seed(3);
    LoadTable("Collect_Friend", Managers::Data().Model_CollectFriendList);
    LoadRecords("Collect_Friend", Managers::Data().Client_FriendEncycList);
  }

  // Returns null, after recording a failure, when the pool hands out no officer, so callers assert
  // the result before using it.
  PoliceController* ArrivePolice(MovePath at) {
    PoliceController* police = Managers::Pool().GetPolice();
    EXPECT_NE(police, nullptr);
    if (!police) return nullptr;
    police->Init();
    police->Disable();
    police->Register();
    police->Spawn(Managers::FoodMarket().GetPositionBy(at));
    police->Enter();
    return police;
  }
  static float Speed(PoliceController* police) { return police->GetMovement()->_agent()->speed; }
  static std::shared_ptr<Json_Client_Collect_Friend> Entry() {
    return DataFinder::Library().FindClientFriendBy("NPC_006");
  }
};

TEST_F(PoliceTest, ThePoliceDefeatsATroubleMakerWithItsThirdCompletedAttackThenWalksOn) {
  PoliceController* police = ArrivePolice(MovePath::MovePath_001);
  ASSERT_NE(police, nullptr);
  EXPECT_EQ(characters().CurrentPolice.Get(), police);
  EXPECT_TRUE(police->IsActive());
  EXPECT_TRUE(police->IsPatrolling());
  EXPECT_FLOAT_EQ(Speed(police), PoliceController::kDefaultSpeed);

  EnemyController* enemy = Arrive(EnemyType::Enemy_001);
  ASSERT_NE(enemy, nullptr);
  EXPECT_EQ(police->Enemy(), enemy) << "the trouble-maker set off: the police takes up the chase";
  EXPECT_EQ(police->State, CharacterState::ChaseEnemy);
  EXPECT_FLOAT_EQ(Speed(police), PoliceController::kChaseSpeed);

  // Each hit lands as an "Attack_1" (0.5 s) ends, never before.
  double firstAttack = -1;
  std::vector<double> hits;
  int hp = enemy->CurHp();
  // The condition doubles as a recorder: it keeps the first moment the officer is seen attacking
  // and one time for each change in hit points. Two hits between two polls would be counted as
  // one.
  ASSERT_TRUE(RunUntil([&] {
    if (firstAttack < 0 && police->State == CharacterState::Attacking) firstAttack = engine::Time::timeAsDouble();
    if (enemy->CurHp() != hp) {
      hp = enemy->CurHp();
      hits.push_back(engine::Time::timeAsDouble());
    }
    return enemy->State == CharacterState::Disabled;
  }, 60));
  ASSERT_EQ(hits.size(), 3u) << "no taps: three completed attacks";
  ASSERT_GE(firstAttack, 0);
  // The times are sampled by polling, so a gap may read one frame short. With frames of 1/60 s, a
  // real 0.5 s attack passes from about 0.483 s upwards.
  const double frame = 1.0 / 60 + 1e-6;
  EXPECT_GE(hits[0] - firstAttack, 0.5 - frame);
  EXPECT_GE(hits[1] - hits[0], 0.5 - frame);
  EXPECT_GE(hits[2] - hits[1], 0.5 - frame);
  EXPECT_EQ(characters().CurrentEnemy.Get(), nullptr);

  RunFor(0.2);
  EXPECT_EQ(police->Enemy(), nullptr);
  EXPECT_EQ(police->State, CharacterState::PathFinding);
  EXPECT_FLOAT_EQ(Speed(police), PoliceController::kDefaultSpeed);
  EXPECT_TRUE(police->IsPatrolling());
}

TEST_F(PoliceTest, ATargetTappedToDeathDuringTheChaseIsDroppedAtTheNextCheck) {
  PoliceController* police = ArrivePolice(MovePath::MovePath_017);
  ASSERT_NE(police, nullptr);
  EnemyController* enemy = Arrive(EnemyType::Enemy_001);
  ASSERT_NE(enemy, nullptr);
  RunFor(0.5);
  ASSERT_EQ(police->State, CharacterState::ChaseEnemy);
  EXPECT_EQ(police->Spine()->PlayingAnimName, "Run_1");
  // The three taps come with no time passing between them, so the trouble-maker is already
  // disabled while the officer still holds it as its target.
  for (int i = 0; i < 3; ++i) enemy->Selected();
  ASSERT_EQ(enemy->State, CharacterState::Disabled);
  EXPECT_EQ(police->Enemy(), enemy) << "dropped only by the patrol's check";
  RunFor(0.11);
  EXPECT_EQ(police->Enemy(), nullptr);
  EXPECT_EQ(police->State, CharacterState::PathFinding);
  EXPECT_FLOAT_EQ(Speed(police), PoliceController::kDefaultSpeed);
}

TEST_F(PoliceTest, TheFirstSightingCountsThePoliceInTheCollectionOnce) {
  ASSERT_NE(Entry(), nullptr);
  EXPECT_EQ(Entry()->CurrentCount, 0);
  PoliceController* police = ArrivePolice(MovePath::MovePath_001);
  ASSERT_NE(police, nullptr);
  EXPECT_EQ(Entry()->CurrentCount, 1);
  police->Disable();
  // The value 2 tells the wrong outcomes apart: another increment would give 3, and setting the
  // count again would give 1.
  Entry()->CurrentCount = 2;
  police->Spawn(Managers::FoodMarket().GetPositionBy(MovePath::MovePath_001));
  EXPECT_EQ(Entry()->CurrentCount, 2) << "a later sighting changes nothing";
}

}  // namespace
