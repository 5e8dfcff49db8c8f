/*
 * Extends the torch's two light switches with an animator flag, after the base call has set _isOn
 * and the light.
 */
#include "housing/furniture/Furniture_Trophy.h"

void Furniture_Trophy::LightOn() {
  Furniture_TorchLight::LightOn();
  if (engine::Animator* a = _animator.Get()) a->SetBool("LightON", true);
}

void Furniture_Trophy::LightOff() {
  Furniture_TorchLight::LightOff();
  if (engine::Animator* a = _animator.Get()) a->SetBool("LightON", false);
}
