/*
 * Switches a light with night and day through the observer's two mode events, bound on enabling
 * and unbound on disabling. The separate light component has its own handle and shares only the
 * night check.
 */
#include "housing/furniture/Furniture_AntiTheftDevice.h"

#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "housing/furniture/Animators.h"
#include "state/GameManager.h"

namespace {
// Without a Managers instance the answer is false, so nothing is lit and Game() is not reached.
bool IsNight() { return Managers::Instance() && Managers::Game().IsNight; }
}  // namespace

void Furniture_AntiTheftDevice::Start() {
  if (engine::Animator* a = _animator.Get()) RestartAnimator(*a, "Flicker");
}

void Furniture_AntiTheftDevice::OnEnable() {
  ObserverManager& o = Managers::Observer();
  o.eNightModed.Add(this, &Furniture_AntiTheftDevice::LightOn);
  o.eDayModed.Add(this, &Furniture_AntiTheftDevice::LightOff);
  // The events report only later changes, so a device enabled in the middle of the night has to be
  // lit here. By day the call leaves the light as it was.
  LightOn();
}

void Furniture_AntiTheftDevice::OnDisable() {
  ObserverManager& o = Managers::Observer();
  // Removes the same two handlers that OnEnable added, so enabling again does not add them twice.
  o.eNightModed.Remove(this, &Furniture_AntiTheftDevice::LightOn);
  o.eDayModed.Remove(this, &Furniture_AntiTheftDevice::LightOff);
}

void Furniture_AntiTheftDevice::LightOn() {
  if (engine::GameObject* light = _light.Get(); light && IsNight()) light->SetActive(true);
}

void Furniture_AntiTheftDevice::LightOff() {
  if (engine::GameObject* light = _light.Get()) light->SetActive(false);
}

void Furniture_AntiTheftDeviceLight::LightOn() {
  if (engine::GameObject* light = _light.Get(); light && IsNight()) light->SetActive(true);
}

void Furniture_AntiTheftDeviceLight::LightOff() {
  if (engine::GameObject* light = _light.Get(); light && IsNight()) light->SetActive(false);
}
