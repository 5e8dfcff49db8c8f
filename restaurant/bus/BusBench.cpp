#include "restaurant/bus/BusBench.h"

#include <limits>

#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "engine/core/GameObject.h"

void BusBench::Subscribe() {
  ObserverManager& hub = Managers::Observer();
  engine::Handle<BusBench> self(this);
  ObserverManager::SetSlot(hub.eSelected, this, [self] {
    if (BusBench* me = self.Get()) me->Selected();
  });
  ObserverManager::SetSlot(hub.eDeselected, this, [self] {
    if (BusBench* me = self.Get()) me->Deselected();
  });
}

int32_t BusBench::GetLayer() { return std::numeric_limits<int32_t>::max(); }

float BusBench::GetYPos() { return transform().position().y; }
