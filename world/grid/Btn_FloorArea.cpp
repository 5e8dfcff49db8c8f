#include "world/grid/Btn_FloorArea.h"

#include "engine/core/GameObject.h"

bool Btn_FloorArea::IsPoolable() const { return gameObject() && !gameObject()->activeSelf(); }
