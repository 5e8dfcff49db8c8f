/*
 * Keeps a lantern's flag, sprite and light in step with night and day and with taps. The events
 * set all three outright and so override what an earlier tap chose, while a tap flips the flag and
 * lets the light follow only at night.
 */
#include "housing/furniture/Furniture_Lantern.h"

#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "state/GameManager.h"

void Furniture_Lantern::OnEnable() {
  ObserverManager& o = Managers::Observer();
  o.eNightModed.Add(this, &Furniture_Lantern::LightOn);
  o.eDayModed.Add(this, &Furniture_Lantern::LightOff);
}

void Furniture_Lantern::OnDisable() {
  ObserverManager& o = Managers::Observer();
  o.eNightModed.Remove(this, &Furniture_Lantern::LightOn);
  o.eDayModed.Remove(this, &Furniture_Lantern::LightOff);
}

void Furniture_Lantern::ShowLight(bool shown) {
  if (engine::GameObject* light = _light.Get()) light->SetActive(shown);
}

void Furniture_Lantern::LightOn() {
  _isOn = true;
  if (engine::SpriteRenderer* r = _lanternRenderer.Get()) r->sprite = _on;
  ShowLight(true);
}

void Furniture_Lantern::LightOff() {
  _isOn = false;
  if (engine::SpriteRenderer* r = _lanternRenderer.Get()) r->sprite = _off;
  ShowLight(false);
}

void Furniture_Lantern::SpawnTween(std::function<void()> action) {
  Furniture::SpawnTween(std::move(action));
  // The events report only changes, so a lantern placed when it is already night is lit here. This
  // runs as soon as the base call returns, not from action.
  if (Managers::Game().IsNight) LightOn();
}

void Furniture_Lantern::Selected() {
  _isOn = !_isOn;
  if (engine::SpriteRenderer* r = _lanternRenderer.Get()) r->sprite = _isOn ? _on : _off;
  // By day a tap can leave the lantern on with its light hidden: the sprite is _on and IsOn() is
  // true, but no light shows.
  ShowLight(_isOn && Managers::Game().IsNight);
  PunchAndSelect();
}
