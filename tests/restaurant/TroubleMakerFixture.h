#pragma once
// Trouble-maker tests: the guest scene with no server events, and trouble-makers taken from their
// templates and let off the bus at the first waypoint.
#include "restaurant/GuestSceneFixture.h"

#include <vector>

#include "restaurant/FoodMarketManager.h"
#include "restaurant/guests/EnemyController.h"
#include "restaurant/guests/EnemyType.h"
#include "server/EventLogic.h"
#include "world/CharacterManager.h"

namespace testing_support {

class TroubleMakerSceneTest : public GuestSceneTest {
 protected:
  void SetUp() override {
    GuestSceneTest::SetUp();
    EventLogic::EventList = std::vector<EventData>{};
  }

  static CharacterManager& characters() { return Managers::Character(); }

  // A trouble-maker of that kind (the kind draw scripted), boarded, let off and on its tour.
  static EnemyController* Arrive(EnemyType type) {
    engine::Random::Script({type == EnemyType::Enemy_001 ? 0.0f : 0.99f});
    EnemyController* enemy = characters().GetVisitableEnemy();
    EXPECT_NE(enemy, nullptr);
    if (!enemy) return nullptr;
    enemy->Disable();
    enemy->Register();
    enemy->Spawn(Managers::FoodMarket().GetPositionBy(MovePath::MovePath_001));
    enemy->Enter();
    return enemy;
  }
};

}  // namespace testing_support
