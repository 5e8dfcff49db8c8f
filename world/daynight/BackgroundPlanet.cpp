#include "world/daynight/BackgroundPlanet.h"

#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "state/GameManager.h"

void BackgroundPlanet::Selected() { Managers::Game().SwitchNightMode(); }

void BackgroundPlanet::Deselected() { engine::Debug::Log(gameObject()->name() + " : Deselected."); }

void BackgroundPlanet::Subscribe() {
  ObserverManager& o = Managers::Observer();
  engine::Handle<BackgroundPlanet> self(this);
  ObserverManager::SetSlot(o.eSelected, this, [self] {
    if (self) self->Selected();
  });
  ObserverManager::SetSlot(o.eDeselected, this, [self] {
    if (self) self->Deselected();
  });
}

float BackgroundPlanet::GetYPos() { return transform().position().y; }
