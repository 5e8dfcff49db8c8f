#pragma once
// Chooses who rides the next bus. FindAllPassengers empties its list and runs its steps in order
// (residents, guests, one celebrity, salesman, trouble-maker, tip collector, police); a step that
// throws is logged as "<step>() : <message>" and the next step still runs. Every chosen passenger
// is disabled, registered (so it counts as present), put into the boarding state and appended.
// Residents come from the residents' entry queue.
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "restaurant/bus/IBusPassenger.h"

class PurchaserController;

class BusPassengerGenerator : public engine::Component {
 public:
  template <class V>
  void Visit(V&) {}

  const std::vector<BusPassengerHandle>& FindAllPassengers();
  void Clear() { _passengerList.clear(); }
  const std::vector<BusPassengerHandle>& Passengers() const { return _passengerList; }

  // The guests' seats: the bus capacity plus the whole part of the "Set_Effect_11" bonus.
  static int GuestSeats();

 private:
  void Guarded(std::string_view step, void (BusPassengerGenerator::*run)());
  void AddResident();
  void AddPurchaser();
  void AddCeleb();
  void AddSalesman();
  void AddEnemy();
  void AddTipCollector();
  void AddPolice();
  void Board(PurchaserController* guest);

  std::vector<BusPassengerHandle> _passengerList;
};
