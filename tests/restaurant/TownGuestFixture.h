#pragma once
// Guests in the real town scene: the sample guest kinds, special decorations and collection rows
// with their records, a bus stop at the end of the exit road, and guests taken from the pool as
// the registry hands them out. Tests change tables and records in BeforeTown, before the scene
// loads.
#include <string>

#include "core/PoolManager.h"
#include "core/SceneManagerEx.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "restaurant/BusStation.h"
#include "restaurant/FoodMarketManager.h"
#include "restaurant/PurchaserManager.h"
#include "restaurant/StationSceneFixture.h"
#include "restaurant/guests/PurchaserController.h"
#include "restaurant/paths/PathFinder.h"
#include "server/OxtelService.h"
#include "server/ServerManager.h"

namespace testing_support {

class TownGuestTest : public StationSceneTest {
 protected:
  static constexpr float kStopX = -40, kStopY = -8;

  void SetUp() override {
    StationSceneTest::SetUp();
    DataManager& data = Managers::Data();
    LoadTable("Purchaser", data.Model_PurchaserList);
    LoadTable("SpecialDeco", data.Model_SpecialDecoList);
    LoadTable("Collect_Friend", data.Model_CollectFriendList);
    LoadRecords("SpecialDeco", data.Client_SpecialDecoList);
    LoadRecords("Collect_Friend", data.Client_FriendEncycList);
    Managers::Scene().CurrentSceneType = SceneType::Main;
    BeforeTown();
    LoadTown();
    engine::Random::Seed(7);

    // The town's own stop would send buses of guests: a bare stop at the end of the exit road.
    if (engine::GameObject* town = engine::GameObject::FindGlobal("Bus Station")) {
      engine::DestroyImmediate(town);
      Managers::Game().SetIsTouchBlock(false);
    }
    auto* stopGo = engine::GameObject::Create("BusStation");
    auto* target = engine::GameObject::Create("StationTarget", stopGo);
    target->transform().SetPosition({kStopX, kStopY, 0});
    stop = stopGo->AddComponent<BusStation>();
    stop->_stationTarget = target;
    RunFrames(1);
  }

  virtual void BeforeTown() {}

  // A guest of the kind from the pool with its row, set up, registered and spawned at the first
  // waypoint, not yet walking.
  PurchaserController* MakeGuest(PurchaserType type = PurchaserType::Purchaser_001) {
    PurchaserController* guest = Managers::Pool().GetPurchaser(type);
    if (!guest) return nullptr;
    guest->SetData(DataFinder::Guest().FindPurchaserBy(PurchaserTypeName(type)));
    guest->Init();
    guest->Disable();
    guest->Register();
    guest->SetCharacterState(CharacterState::Boarding);
    guest->Spawn(Managers::FoodMarket().GetPositionBy(MovePath::MovePath_001));
    return guest;
  }

  // Runs until pred holds; the seconds it took, or a negative value after limit seconds.
  double SecondsUntil(const std::function<bool()>& pred, double limit = 120) {
    const double start = engine::Time::timeAsDouble();
    while (!pred()) {
      if (engine::Time::timeAsDouble() - start > limit) return -1;
      RunFrames(1);
    }
    return engine::Time::timeAsDouble() - start;
  }
  double SecondsUntil(const PurchaserController* guest, CharacterState state, double limit = 120) {
    return SecondsUntil([guest, state] { return guest->State == state; }, limit);
  }

  static bool Present(const PurchaserController* guest) {
    for (const auto& p : Managers::Purchaser().PurchaserList)
      if (p.Get() == guest) return true;
    return false;
  }
  // Coin gains written to the audit log with that cause.
  static int GainsWithCause(const std::string& cause) {
    int n = 0;
    for (const auto& a : ServerManager::AuditLines())
      n += a.type == "item_earn" && a.data.find("\"cause\":\"" + cause + "\"") != std::string::npos;
    return n;
  }
  static bool Saved(StorableDataType kind) {
    return OxtelService::DumpLists.count(ServerManager::GetKeyString(kind)) != 0;
  }

  BusStation* stop = nullptr;
};

}  // namespace testing_support
