/*
 * Holds back a stop request while the officer on the same object is in the Attacking state;
 * otherwise disarms before reporting arrival.
 */
#include "restaurant/guests/PoliceMovement.h"

#include "engine/core/GameObject.h"
#include "restaurant/guests/PoliceController.h"

void PoliceMovement::Awake() {
  Movement::Awake();
  _policeController = gameObject()->GetComponent<PoliceController>();
}

void PoliceMovement::StopMove() {
  const PoliceController* police = _policeController.Get();
  if (police && police->State == CharacterState::Attacking) return;
  Disarm();
  CallArrival();
}
