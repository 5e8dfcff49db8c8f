#include "housing/residents/ResidentController.h"

#include "engine/core/GameObject.h"

bool ResidentController::IsPoolable() const { return gameObject() && !gameObject()->activeSelf(); }
