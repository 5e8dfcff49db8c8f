#include "restaurant/guests/FillCircle.h"

#include "engine/core/GameObject.h"

bool FillCircle::IsPoolable() const { return gameObject() && !gameObject()->activeSelf(); }
