/*
 * Offers an item for reuse while its existing object is itself inactive.
 */
#include "world/ui/UI_Item.h"

#include "engine/core/GameObject.h"

bool UI_Item::IsPoolable() const { return gameObject() && !gameObject()->activeSelf(); }
