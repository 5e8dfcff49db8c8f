#include "shop/salesman/SalesmanController.h"

bool SalesmanController::IsPoolable() const { return State == CharacterState::Disabled; }
