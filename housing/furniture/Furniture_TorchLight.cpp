/*
 * Ties a light and its flag to the night and day events and to taps. Events and spawning go
 * through the virtual LightOn and LightOff, whereas a tap changes the flag and the light directly
 * and so skips what a subclass adds there.
 */
#include "housing/furniture/Furniture_TorchLight.h"

#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "state/GameManager.h"

void Furniture_TorchLight::OnEnable() {
  ObserverManager& o = Managers::Observer();
  o.eNightModed.Add(this, [this] { LightOn(); });
  o.eDayModed.Add(this, [this] { LightOff(); });
}

void Furniture_TorchLight::OnDisable() {
  ObserverManager& o = Managers::Observer();
  // The handlers were added as lambdas, which cannot be named again here, so removal goes by owner
  // alone.
  o.eNightModed.Remove(this);
  o.eDayModed.Remove(this);
}

void Furniture_TorchLight::ShowLight(bool shown) {
  if (engine::GameObject* light = _light.Get()) light->SetActive(shown);
}

void Furniture_TorchLight::LightOn() {
  _isOn = true;
  ShowLight(true);
}

void Furniture_TorchLight::LightOff() {
  _isOn = false;
  ShowLight(false);
}

void Furniture_TorchLight::SpawnTween(std::function<void()> action) {
  Furniture::SpawnTween(std::move(action));
  // Night may have begun before the torch was placed, and then no event comes to light it.
  if (Managers::Game().IsNight) LightOn();
}

void Furniture_TorchLight::Selected() {
  _isOn = !_isOn;
  ShowLight(_isOn && Managers::Game().IsNight);
  PunchAndSelect();
}
