#include "housing/furniture/Furniture.h"

#include "engine/core/GameObject.h"

bool Furniture::IsPoolable() const { return gameObject() && !gameObject()->activeSelf(); }
