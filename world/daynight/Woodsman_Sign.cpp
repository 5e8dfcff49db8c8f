/*
 * Swaps the sign's sprite and light object on the night and day events; Start subscribes both
 * handlers and OnDestroy removes the same pair.
 */
#include "world/daynight/Woodsman_Sign.h"

#include "core/Managers.h"
#include "core/ObserverManager.h"

void Woodsman_Sign::Start() {
  ObserverManager& hub = Managers::Observer();
  hub.eNightModed.Add(this, &Woodsman_Sign::LightOn);
  hub.eDayModed.Add(this, &Woodsman_Sign::LightOff);
  _subscribed = true;
}

void Woodsman_Sign::OnDestroy() {
  // Without a Start there is nothing to remove, and at shutdown the managers may already be gone,
  // so the hub is not asked for.
  if (!_subscribed || !Managers::Instance()) return;
  ObserverManager& hub = Managers::Observer();
  hub.eNightModed.Remove(this, &Woodsman_Sign::LightOn);
  hub.eDayModed.Remove(this, &Woodsman_Sign::LightOff);
}

void Woodsman_Sign::LightOn() {
  if (engine::SpriteRenderer* r = _renderer.Get()) r->sprite = _imgOn;
  if (engine::GameObject* light = _Light.Get()) light->SetActive(true);
}

void Woodsman_Sign::LightOff() {
  if (engine::SpriteRenderer* r = _renderer.Get()) r->sprite = _imgOff;
  if (engine::GameObject* light = _Light.Get()) light->SetActive(false);
}
