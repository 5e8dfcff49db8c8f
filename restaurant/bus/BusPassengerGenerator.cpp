/*
 * Puts together the passengers of one bus. FindAllPassengers empties the list, chooses the steps
 * by the running tutorial and lets each step check its own conditions. Whoever rides goes through
 * Disable, Register and BoardingBus, in that order, before joining the list. The returned
 * reference points to that member list, so the next call overwrites what the caller sees.
 */
#include "restaurant/bus/BusPassengerGenerator.h"

#include <algorithm>
#include <exception>
#include <string>

#include "core/Managers.h"
#include "data/DataFinder.h"
#include "data/handlers/BonusStatHandler.h"
#include "engine/log/Debug.h"
#include "missions/TutorialManager.h"
#include "restaurant/CookwareManager.h"
#include "engine/scene/FindInScenes.h"
#include "housing/ResidentManager.h"
#include "housing/residents/Furniture_ResidentArea.h"
#include "housing/residents/ResidentController.h"
#include "restaurant/PurchaserManager.h"
#include "restaurant/guests/CelebController.h"
#include "restaurant/guests/EnemyController.h"
#include "restaurant/guests/PoliceController.h"
#include "restaurant/guests/PurchaserController.h"
#include "restaurant/guests/TipCollectorController.h"
#include "core/PoolManager.h"
#include "data/DataManager.h"
#include "server/IAPManager.h"
#include "shop/SalesmanManager.h"
#include "shop/salesman/SalesmanController.h"
#include "shop/salesman/SalesmanSpawner.h"
#include "state/records/Json_Client_Player.h"
#include "world/CharacterManager.h"

namespace {

constexpr int kEatFoodCap = 1;
constexpr int kCelebTutorialCap = 4;

}  // namespace

// Three base seats, a capacity bonus of 2 and a decoration value of 1 make 6 seats; a fractional
// decoration value is cut off.
int BusPassengerGenerator::GuestSeats() {
  return Managers::Purchaser().BusCapacity() +
         static_cast<int>(DataFinder::BonusStat().GetSpecialDecoStats("Set_Effect_11"));
}

const std::vector<BusPassengerHandle>& BusPassengerGenerator::FindAllPassengers() {
  _passengerList.clear();
  const TutorialManager& tutorial = Managers::Tutorial();
  if (tutorial.ContainsKey(TutorialKey::CelebUsingCookware)) {
    Guarded("AddPurchaser", &BusPassengerGenerator::AddPurchaser);
    Guarded("AddCeleb", &BusPassengerGenerator::AddCeleb);
  } else if (tutorial.ContainsKey(TutorialKey::InviteResident)) {
    // The tutorial needs a resident on the bus, so with an empty queue the resident area is asked
    // to send one before AddResident reads the queue.
    if (Managers::Resident().WaitingToEnterResidentQueue.empty())
      if (auto* area = engine::FindInLoadedScenes<Furniture_ResidentArea>(false)) area->SpawnResidentWithBus();
    AddResident();
  } else {
    Guarded("AddResident", &BusPassengerGenerator::AddResident);
    Guarded("AddPurchaser", &BusPassengerGenerator::AddPurchaser);
    Guarded("AddCeleb", &BusPassengerGenerator::AddCeleb);
    Guarded("AddSalesman", &BusPassengerGenerator::AddSalesman);
    Guarded("AddEnemy", &BusPassengerGenerator::AddEnemy);
    Guarded("AddTipCollector", &BusPassengerGenerator::AddTipCollector);
    Guarded("AddPolice", &BusPassengerGenerator::AddPolice);
  }
  return _passengerList;
}

// A step that throws a standard exception is logged and the following steps still run; passengers
// it had already listed stay on the bus.
void BusPassengerGenerator::Guarded(std::string_view step, void (BusPassengerGenerator::*run)()) {
  try {
    (this->*run)();
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string(step) + "() : " + e.what());
  }
}

// Every resident of the entry queue boards, in queue order.
void BusPassengerGenerator::AddResident() {
  auto& queue = Managers::Resident().WaitingToEnterResidentQueue;
  while (!queue.empty()) {
    ResidentController* resident = queue.front().Get();
    // Removed before the null check, so a resident that no longer exists cannot keep the loop
    // going forever.
    queue.pop_front();
    if (!resident) continue;
    resident->Disable();
    resident->Register();
    resident->BoardingBus();
    _passengerList.emplace_back(resident);
  }
}

void BusPassengerGenerator::AddPurchaser() {
  // Without any enabled cookware no ordinary guest boards.
  if (Managers::Cookware().EnabledCookwareList.empty()) return;
  PurchaserManager& purchasers = Managers::Purchaser();
  const TutorialManager& tutorial = Managers::Tutorial();
  int cap = purchasers.PurchaserMaxCount();
  int present = purchasers.PresentCount();
  if (tutorial.ContainsKey(TutorialKey::EatFood)) {
    cap = kEatFoodCap;
  } else if (tutorial.ContainsKey(TutorialKey::CelebUsingCookware)) {
    cap = kCelebTutorialCap;
    // Guests already in town do not count here, so up to four can board however many are present.
    present = 0;
  }
  // With 5 seats, a cap of 20 and 18 present, two draws are made. At or above the cap the result
  // is zero or negative and the loop does not run.
  const int attempts = std::min(GuestSeats(), cap - present);
  // A draw that yields null still uses up its attempt, so fewer guests than seats may board.
  for (int i = 0; i < attempts; ++i)
    if (PurchaserController* guest = purchasers.GetVisitablePurchaser()) Board(guest);
}

void BusPassengerGenerator::AddCeleb() {
  // One draw per call, so a bus brings at most one celebrity.
  if (CelebController* celeb = Managers::Purchaser().GetVisitableCeleb()) Board(celeb);
}

// The travelling salesman rides once his spawner's wait is over, from level 3, while none is in
// town: a new visit with new goods.
void BusPassengerGenerator::AddSalesman() {
  SalesmanManager& salesmen = Managers::Salesman();
  const SalesmanSpawner* spawner = salesmen.Spawner.Get();
  const Json_Client_Player* player = Managers::Data().PlayerData();
  if (!spawner || !spawner->IsSpawnReady || !player || player->Level < SalesmanSpawner::kVisitLevel ||
      salesmen.CurrentSalesman)
    return;
  salesmen.ClearSalesmanData();
  SalesmanController* salesman = salesmen.GetVisitableSalesman();
  if (!salesman) return;
  // The same three steps as in Board, which takes only a PurchaserController.
  salesman->Disable();
  salesman->Register();
  salesman->BoardingBus();
  _passengerList.emplace_back(salesman);
}

void BusPassengerGenerator::AddEnemy() {
  const Json_Client_Player* player = Managers::Data().PlayerData();
  CharacterManager& characters = Managers::Character();
  // Enemies ride from level 3 on, and only while the character manager allows one.
  if (!player || player->Level <= 2 || !characters.CanSpawnEnemy()) return;
  if (EnemyController* enemy = characters.GetVisitableEnemy()) Board(enemy);
}

void BusPassengerGenerator::AddTipCollector() {
  // Needs the purchased package, and no second collector comes while one is in town.
  if (!Managers::IAP().Apply_NPC_TipCollector || Managers::Character().CurrentTipCollector) return;
  if (TipCollectorController* collector = Managers::Pool().GetTipCollector()) {
    // This one comes straight from the pool, so it is initialised here; PurchaserManager's draws
    // return guests already initialised.
    collector->Init();
    Board(collector);
  }
}

void BusPassengerGenerator::AddPolice() {
  if (!Managers::IAP().Apply_NPC_Police || Managers::Character().CurrentPolice) return;
  if (PoliceController* police = Managers::Pool().GetPolice()) {
    police->Init();
    Board(police);
  }
}

// The guest must not be null; the callers check this. It joins the list last, so a guest whose
// boarding throws is not listed.
void BusPassengerGenerator::Board(PurchaserController* guest) {
  guest->Disable();
  guest->Register();
  guest->BoardingBus();
  _passengerList.emplace_back(guest);
}
