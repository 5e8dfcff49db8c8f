/*
 * Switches a lantern's light and sprite when the observer hub announces night or day. Awake and
 * OnDestroy must add and remove the same two handlers, so that the hub never calls a destroyed
 * lantern.
 */
#include "world/daynight/Lantern.h"

#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "engine/core/GameObject.h"

void Lantern::Awake() {
  // The true also finds children that are inactive.
  _light2D = gameObject()->GetComponentInChildren<engine::Light2D>(true);
  _renderer = gameObject()->GetComponentInChildren<engine::SpriteRenderer>(true);
  ObserverManager& hub = Managers::Observer();
  hub.eNightModed.Add(this, &Lantern::LightOn);
  hub.eDayModed.Add(this, &Lantern::LightOff);
}

void Lantern::OnDestroy() {
  // At shutdown the managers may be gone first, and then there is no hub to leave.
  if (!Managers::Instance()) return;
  ObserverManager& hub = Managers::Observer();
  hub.eNightModed.Remove(this, &Lantern::LightOn);
  hub.eDayModed.Remove(this, &Lantern::LightOff);
}

void Lantern::LightOn() {
  if (engine::Light2D* light = _light2D.Get()) light->SetEnabled(true);
  if (engine::SpriteRenderer* r = _renderer.Get()) r->sprite = _on;
}

void Lantern::LightOff() {
  if (engine::Light2D* light = _light2D.Get()) light->SetEnabled(false);
  if (engine::SpriteRenderer* r = _renderer.Get()) r->sprite = _off;
}
