#include "restaurant/guests/PurchaserController.h"

bool PurchaserController::IsPoolable() const { return State == CharacterState::Disabled; }

void PurchaserController::TouchEatTime() {}
