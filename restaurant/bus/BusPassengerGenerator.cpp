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
#include "restaurant/PurchaserManager.h"
#include "restaurant/guests/CelebController.h"
#include "restaurant/guests/PurchaserController.h"

namespace {

constexpr int kEatFoodCap = 1;
constexpr int kCelebTutorialCap = 4;

}  // namespace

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
    AddResident();
  } else {
    Guarded("AddResident", &BusPassengerGenerator::AddResident);
    Guarded("AddPurchaser", &BusPassengerGenerator::AddPurchaser);
    Guarded("AddCeleb", &BusPassengerGenerator::AddCeleb);
    Guarded("AddSalesman", &BusPassengerGenerator::AddSalesman);
  }
  return _passengerList;
}

void BusPassengerGenerator::Guarded(std::string_view step, void (BusPassengerGenerator::*run)()) {
  try {
    (this->*run)();
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string(step) + "() : " + e.what());
  }
}

// Residents ride from the residents' entry queue, which no resident joins yet.
void BusPassengerGenerator::AddResident() {}

void BusPassengerGenerator::AddPurchaser() {
  if (Managers::Cookware().EnabledCookwareList.empty()) return;
  PurchaserManager& purchasers = Managers::Purchaser();
  const TutorialManager& tutorial = Managers::Tutorial();
  int cap = purchasers.PurchaserMaxCount();
  int present = purchasers.PresentCount();
  if (tutorial.ContainsKey(TutorialKey::EatFood)) {
    cap = kEatFoodCap;
  } else if (tutorial.ContainsKey(TutorialKey::CelebUsingCookware)) {
    cap = kCelebTutorialCap;
    present = 0;
  }
  const int attempts = std::min(GuestSeats(), cap - present);
  for (int i = 0; i < attempts; ++i)
    if (PurchaserController* guest = purchasers.GetVisitablePurchaser()) Board(guest);
}

void BusPassengerGenerator::AddCeleb() {
  if (CelebController* celeb = Managers::Purchaser().GetVisitableCeleb()) Board(celeb);
}

// The travelling salesman rides once his spawner is ready, which it never is yet.
void BusPassengerGenerator::AddSalesman() {}

void BusPassengerGenerator::Board(PurchaserController* guest) {
  guest->Disable();
  guest->Register();
  guest->BoardingBus();
  _passengerList.emplace_back(guest);
}
