// The trouble-makers' guide log of the town: a hand over the current trouble-maker 3 s after it
// comes, following it every frame, out of the way of steps and popups, done for good at the first
// catch outside a step.
#include "restaurant/TroubleMakerFixture.h"

#include <cmath>

#include "core/ObserverManager.h"
#include "data/DataFinder.h"
#include "data/handlers/GeneralDataHandler.h"
#include "engine/scene/FindInScenes.h"
#include "missions/TutorialManager.h"
#include "missions/logs/TutoEnemyLog.h"
#include "state/records/Json_Client_TutorialLog.h"

namespace {

class TroubleMakerGuideLogTest : public testing_support::TroubleMakerSceneTest {
 protected:
  void SetUp() override {
    TroubleMakerSceneTest::SetUp();
    Managers::Data().PlayerData()->Level = 3;
    log = engine::FindInLoadedScenes<TutoEnemyLog>();
    ASSERT_NE(log, nullptr) << "the town holds the enemy log";
    ASSERT_NE(log->_hand.Get(), nullptr);
  }
  void TearDown() override {
    Managers::Tutorial().IsTutorial = false;
    TroubleMakerSceneTest::TearDown();
  }
  bool HandShown() const { return log->_hand->activeSelf(); }
  engine::Vector3 HandAt() const { return log->_hand->transform().position(); }

  TutoEnemyLog* log = nullptr;
};

TEST_F(TroubleMakerGuideLogTest, TheHandFindsANewTroubleMakerThreeSecondsAfterItComesAndFollowsIt) {
  EXPECT_FALSE(HandShown()) << "no trouble-maker yet";
  EXPECT_TRUE(log->gameObject()->activeSelf());
  EnemyController* enemy = Arrive(EnemyType::Enemy_001);
  ASSERT_NE(enemy, nullptr);
  EXPECT_FALSE(HandShown());
  RunFor(2.9f);
  EXPECT_FALSE(HandShown());
  EXPECT_EQ(log->Target(), nullptr);
  RunFor(0.2f);
  ASSERT_TRUE(HandShown());
  EXPECT_EQ(log->Target(), enemy);

  // The hand follows each frame (at most one frame's step behind the walk).
  const engine::Vector3 handBefore = HandAt();
  RunFor(1.0f);
  const engine::Vector3 now = enemy->transform().position();
  EXPECT_GT(std::abs(HandAt().x - handBefore.x) + std::abs(HandAt().y - handBefore.y), 0.5f);
  EXPECT_NEAR(HandAt().x, now.x, 0.05);
  EXPECT_NEAR(HandAt().y, now.y, 0.05);
  EXPECT_TRUE(log->gameObject()->activeSelf()) << "the log's own object is never hidden";

  // A popup or a step lets go of it; closing the popup finds it again.
  Managers::Observer().eShowPopup.Invoke();
  EXPECT_FALSE(HandShown());
  EXPECT_EQ(log->Target(), nullptr);
  EXPECT_TRUE(log->gameObject()->activeSelf());
  Managers::Observer().eHidePopup.Invoke();
  EXPECT_TRUE(HandShown());
}

TEST_F(TroubleMakerGuideLogTest, ACatchDuringAStepCountsNothingAndTheFirstOneOutsideCompletesTheLog) {
  auto row = DataFinder::General().FindClientTutorialLogBy("TutoEnemy");
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->SuccessCount, 1) << "a fresh row";

  EnemyController* enemy = Arrive(EnemyType::Enemy_001);
  RunFor(3.1f);
  ASSERT_TRUE(HandShown());
  Managers::Tutorial().IsTutorial = true;
  Managers::Observer().eEnemyDeaded.Invoke();
  EXPECT_EQ(row->CurrentCount, 0) << "not counted during a step";
  Managers::Tutorial().IsTutorial = false;

  for (int i = 0; i < 3; ++i) enemy->Selected();
  EXPECT_EQ(row->CurrentCount, 1);
  EXPECT_FALSE(HandShown());

  // Complete for good: a later trouble-maker gets no hand.
  RunFor(200);
  EnemyController* next = Arrive(EnemyType::Enemy_001);
  ASSERT_NE(next, nullptr);
  RunFor(3.5f);
  EXPECT_FALSE(HandShown());
  Managers::Observer().eHidePopup.Invoke();
  EXPECT_FALSE(HandShown());
  EXPECT_EQ(row->CurrentCount, 1);
}

}  // namespace
