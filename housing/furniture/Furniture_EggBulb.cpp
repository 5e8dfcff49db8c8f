/*
 * Flips a flag on each tap and shows one of two objects to match, before the punch.
 */
#include "housing/furniture/Furniture_EggBulb.h"

void Furniture_EggBulb::Selected() {
  _isOn = !_isOn;
  if (engine::GameObject* on = _on.Get()) on->SetActive(_isOn);
  if (engine::GameObject* off = _off.Get()) off->SetActive(!_isOn);
  PunchAndSelect();
}
