/*
 * Passes a tap on to a list of animators, either as a state to play or as a flag to set, skipping
 * empty handles.
 */
#include "housing/furniture/Furniture_TouchAnimation.h"

void Furniture_TouchAnimation::Selected() {
  PunchAndSelect();
  for (const auto& h : _animators)
    if (engine::Animator* a = h.Get()) a->Play(_animationName);
}

void Furniture_Tricoloredbulb::Selected() {
  _isOn = !_isOn;
  for (const auto& h : _animators)
    if (engine::Animator* a = h.Get()) a->SetBool("IsOn", _isOn);
  PunchAndSelect();
}
