#include "restaurant/BusStation.h"

#include "core/Managers.h"
#include "engine/core/GameObject.h"
#include "restaurant/PurchaserManager.h"

void BusStation::Awake() { Managers::Purchaser().BusStation = this; }

void BusStation::OnDestroy() {
  if (Managers::Purchaser().BusStation.Get() == this) Managers::Purchaser().BusStation = nullptr;
}

engine::Vector2 BusStation::StationPos() const {
  const engine::GameObject* target = _stationTarget.Get();
  return target ? target->transform().position().xy() : engine::Vector2{};
}

void BusStation::CheckBusIncomingable() { ++_incomingChecks; }
