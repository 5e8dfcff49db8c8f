#pragma once
// Guest tests: the town with walkable ground under the food market's tour and exit road.
#include "core/UpdateManager.h"
#include "restaurant/FairyManager.h"
#include "restaurant/StationSceneFixture.h"

#include "engine/navigation/NavigationArea.h"
#include "engine/navigation/NavigationSurface.h"
#include "engine/random/Random.h"
#include "restaurant/PurchaserManager.h"
#include "restaurant/guests/PurchaserController.h"

namespace testing_support {

class GuestSceneTest : public StationSceneTest {
 protected:
  void SetUp() override {
    StationSceneTest::SetUp();
    LoadTown();
    // The town's fairies draw from the same random source: keep them out of guest scenarios.
    Managers::Updater().RemoveCustomUpdate(&Managers::Fairy());
    auto* ground = engine::GameObject::Create("Market Ground");
    ground->AddComponent<engine::NavigationArea>()->rects = {{-42, -14, 84, 16}};
    engine::GameObject::FindGlobal("Navigation")->GetComponent<engine::NavigationSurface>()->BuildNavMesh();
  }

  static bool Present(const PurchaserController* guest) {
    for (const auto& p : Managers::Purchaser().PurchaserList)
      if (p.Get() == guest) return true;
    return false;
  }
};

}  // namespace testing_support
