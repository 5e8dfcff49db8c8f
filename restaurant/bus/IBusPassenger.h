#pragma once
// Everything that rides the town bus. Passengers are scene objects: lists that keep them across
// frames hold a BusPassengerHandle, which reads as null once the passenger's object is gone.
#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "world/characters/CharacterState.h"

class IBusPassenger {
 public:
  virtual ~IBusPassenger() = default;
  virtual engine::Transform& ObjectTransform() = 0;
  // The passenger's character state.
  virtual CharacterState GetCharacterState() const = 0;
  // Placed at pos and shown.
  virtual void Spawn(engine::Vector2 pos) = 0;
  // Off the bus: into the town.
  virtual void Enter() = 0;
  virtual void Exit() = 0;
  // At the bus stop's station point: leaves the town.
  virtual void LineUpForTheBus() = 0;
  // Walks to destPos in the leaving-guest queue and waits there.
  virtual void WaitingForBus(engine::Vector2 destPos) = 0;
  virtual void BoardingBus() = 0;
};

class BusPassengerHandle {
 public:
  BusPassengerHandle() = default;
  BusPassengerHandle(IBusPassenger* passenger)
      : component_(dynamic_cast<engine::Component*>(passenger)), passenger_(passenger) {}

  IBusPassenger* Get() const { return component_.Get() ? passenger_ : nullptr; }
  // The passenger's component (null once it is gone).
  engine::Component* Component() const { return component_.Get(); }
  bool operator==(const IBusPassenger* p) const { return Get() == p; }

 private:
  engine::Handle<engine::Component> component_;
  IBusPassenger* passenger_ = nullptr;
};
