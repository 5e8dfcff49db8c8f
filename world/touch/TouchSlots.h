#pragma once
// The usual Subscribe of a tappable component: its own Selected and Deselected go into the hub's
// one-shot slots eSelected and eDeselected, and do nothing once the component is gone.
#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "engine/core/Object.h"

template <class T>
void SubscribeTouchSlots(T* touchable) {
  ObserverManager& o = Managers::Observer();
  engine::Handle<T> self(touchable);
  ObserverManager::SetSlot(o.eSelected, touchable, [self] {
    if (T* t = self.Get()) t->Selected();
  });
  ObserverManager::SetSlot(o.eDeselected, touchable, [self] {
    if (T* t = self.Get()) t->Deselected();
  });
}
