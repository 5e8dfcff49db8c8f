#pragma once
// Bus tests: the town with its bus stop, the guest-kind and celebrity tables, a player record of
// a chosen level, and pooled ordinary guests that stand where they get off (their templates carry
// no path finder), so the present guests change only when a test makes them.
#include "restaurant/GuestSceneFixture.h"

#include <memory>

#include "core/utils/EnumUtility.h"
#include "engine/host/Engine.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/render/SortingGroup.h"
#include "engine/time/Time.h"
#include "restaurant/guests/PurchaserType.h"
#include "world/characters/Movement.h"
#include "restaurant/BusStation.h"
#include "restaurant/bus/IncomingBus.h"
#include "restaurant/bus/OutgoingBus.h"
#include "restaurant/guests/CelebController.h"
#include "state/records/Json_Client_Guest_Celeb.h"
#include "state/records/Json_Client_Player.h"

namespace testing_support {

class BusTest : public GuestSceneTest {
 protected:
  void SetUp() override {
    GuestSceneTest::SetUp();
    // Ordinary guests without a path finder: they stand where they get off.
    for (const auto& [kind, value] : Murkhollow::Utils::EnumNames<PurchaserType>::values) {
      const std::string name(kind);
      engine::Engine::Get().templates.Register("Prefabs/GameObject/Purchaser/" + name, [name] {
        auto go = engine::GameObject::CreateDetached(name);
        go->AddComponent<engine::SortingGroup>();
        go->AddComponent<engine::NavigationAgent>()->speed = 2;
        go->AddComponent<Movement>();
        go->AddComponent<PurchaserController>()->CharacterName = name;
        return go;
      });
    }
    engine::Random::Seed(7);
    DataManager& data = Managers::Data();
    LoadTable("Purchaser", data.Model_PurchaserList);
    LoadTable("Guest_Celeb", data.Model_GuestCelebList);
    LoadRecords("Guest_Celeb", data.Client_GuestCelebList);
    auto player = std::make_shared<Json_Client_Player>();
    player->Level = 1;
    data.Client_PlayerList = {player};
    Managers::Purchaser().Init();
    Managers::Game().IsMainCheckComplete = true;
    stop = Managers::Purchaser().BusStation.Get();
    ASSERT_NE(stop, nullptr);
    incoming = stop->Incoming();
    outgoing = stop->Outgoing();
    ASSERT_NE(incoming, nullptr);
    ASSERT_NE(outgoing, nullptr);
  }

  static void SetLevel(int level) { Managers::Data().PlayerData()->Level = level; }
  static void Unlock(int index, int level) {
    auto record = DataFinder::Guest().FindClientCelebIdxBy(index);
    ASSERT_NE(record, nullptr);
    record->Celeb_Get = true;
    record->Celeb_Lv = level;
  }
  // Guests of the town whose objects are shown.
  static int ShownGuests() {
    int n = 0;
    for (const auto& p : Managers::Purchaser().PurchaserList)
      if (p && p->gameObject()->activeSelf()) ++n;
    return n;
  }
  // Seconds until pred holds (checked every frame), or a negative value after limit.
  double SecondsUntil(const std::function<bool()>& pred, double limit = 60) {
    const double start = engine::Time::timeAsDouble();
    if (!RunUntil(pred, limit)) return -1;
    return engine::Time::timeAsDouble() - start;
  }
  // A registered guest from the pool, standing in the town.
  static PurchaserController* PresentGuest() {
    PurchaserController* guest = Managers::Purchaser().GetVisitablePurchaser();
    if (!guest) return nullptr;
    guest->Register();
    guest->Spawn({-40, -8});
    guest->Enter();
    return guest;
  }

  BusStation* stop = nullptr;
  IncomingBus* incoming = nullptr;
  OutgoingBus* outgoing = nullptr;
};

}  // namespace testing_support
