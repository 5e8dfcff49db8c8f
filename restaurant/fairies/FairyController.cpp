#include "restaurant/fairies/FairyController.h"

#include "engine/core/GameObject.h"

bool FairyController::IsPoolable() const { return gameObject() && !gameObject()->activeSelf(); }
