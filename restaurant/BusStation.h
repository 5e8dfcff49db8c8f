#pragma once
// The town's bus stop. It decides when the next bus may come (a cool-down while there is room for
// more guests, a wait while the town is full), asks its passenger generator who rides, sends the
// arriving bus and, after every arrival, the empty departing bus. Leaving guests walk to its
// station point and vanish there, which runs the decision again. Sets itself as
// PurchaserManager::BusStation when created; counts down on UpdateManager's list while enabled.
// During tutorials the countdown and the decision do nothing; tutorial steps drive the buses.
#include <deque>

#include "core/ICustomUpdate.h"
#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"
#include "engine/math/Vector.h"
#include "restaurant/bus/BusIncomingState.h"
#include "restaurant/bus/IBusPassenger.h"

class IncomingBus;
class OutgoingBus;
class BusPassengerGenerator;

class BusStation : public engine::Component, public ICustomUpdate {
 public:
  static constexpr float kCooltimeSeconds = 15;
  static constexpr float kFirstCheckSeconds = 5;
  static constexpr int kQueueRow = 6;

  engine::Handle<IncomingBus> _incomingBus;
  engine::Handle<OutgoingBus> _outgoingBus;
  engine::Handle<engine::GameObject> _stationTarget;
  engine::Handle<engine::GameObject> _waitingTarget;
  engine::Handle<engine::GameObject> _departTarget;
  engine::Handle<engine::GameObject> _arrivalTarget;
  float _busincomingTime = kCooltimeSeconds;
  float _busincomingMaxTime = kCooltimeSeconds;

  template <class V>
  void Visit(V& v) {
    v("_incomingBus", _incomingBus);
    v("_outgoingBus", _outgoingBus);
    v("_stationTarget", _stationTarget);
    v("_waitingTarget", _waitingTarget);
    v("_departTarget", _departTarget);
    v("_arrivalTarget", _arrivalTarget);
    v("_busincomingMaxTime", _busincomingMaxTime);
  }

  // Registers with PurchaserManager and clears the generator.
  void Awake() override;
  void OnEnable() override;
  // State Ready; 5 s later, with every touch blocked until then, the first decision.
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

  BusIncomingState State() const { return _state; }
  bool IsBusRunning() const;
  IncomingBus* Incoming() const { return _incomingBus.Get(); }
  OutgoingBus* Outgoing() const { return _outgoingBus.Get(); }
  BusPassengerGenerator* Generator() const { return _passengerGenerator.Get(); }

  // The arrival decision: outside tutorials, with fewer guests present than the cap, an arrival
  // when Ready, else the cool-down (restarted at full length when it had run out); at the cap Wait.
  void CheckBusIncomingable();
  // Chooses passengers and sends the arriving bus. An empty choice outside tutorials while no
  // guest is present returns to the cool-down, so such a town tries again 15 s later.
  void StartIncoming();
  void CustomUpdate() override;
  // Sets the state unless the stop is cooling down; a forced call always sets it.
  void SetBusState(BusIncomingState state, bool isForced);
  // In Cooltime, one second off the running cool-down.
  void DecreaseBusCooltime();
  void SetBusMaxTime(float time) { _busincomingMaxTime = time; }
  // Shows the departing bus at the arrival point and starts it; Wait unless cooling down.
  void ReadyToOutgoing();
  // The departing bus leaves 5 s from now.
  void StartOutgoing();

  // ---- the leaving-guest queue
  void EnqueueOutgoing(IBusPassenger* passenger);
  // The first waiting passenger, taken out of the queue (the rest move up); null when empty.
  IBusPassenger* GetWaitingPassenger();
  // The k-th passenger walks to row k / 6, column k % 6 of a zigzag from the waiting point.
  void SortWaitingGuest();
  std::size_t WaitingCount() const { return _waitingQueue.size(); }

  // ---- tutorial steps
  void TutorialReady();
  void TutorialIncoming();
  // Residents aboard the arriving bus are retired (they stay aboard until the next getting off).
  void ResidentPassengerClear();

  engine::Vector2 StationPos() const;
  engine::Vector2 WaitingPos() const;
  engine::Vector2 DepartPos() const;
  engine::Vector2 ArrivalPos() const;

 private:
  void StartIncomingFrom(bool tutorialRoad);

  engine::Handle<BusPassengerGenerator> _passengerGenerator;
  BusIncomingState _state = BusIncomingState::Ready;
  std::deque<BusPassengerHandle> _waitingQueue;
};
