/*
 * Puts handlers that do nothing into both selection slots, so a tap on the food has no effect.
 */
#include "housing/furniture/Item_Food.h"

#include "core/Managers.h"
#include "core/ObserverManager.h"

void Item_Food::Subscribe() {
  ObserverManager& o = Managers::Observer();
  ObserverManager::SetSlot(o.eSelected, this, [] {});
  ObserverManager::SetSlot(o.eDeselected, this, [] {});
}
