/*
 * Plays one prebuilt punch on each tap, then hands the tap to the partner if one is set.
 */
#include "restaurant/travel/Speech_Travel.h"

#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "engine/tween/Tweens.h"
#include "world/touch/TouchSlots.h"

void Speech_Travel::Awake() {
  // Built once and kept paused; with auto-kill on, the first play would end it and Restart could
  // not replay it.
  _selectedTweener = engine::tween::PunchScale(transform(), {0.2f, 0.2f, 0.2f}, 0.2f, 3, 1);
  _selectedTweener->SetAutoKill(false)->SetTarget(this)->Pause();
}

void Speech_Travel::OnDestroy() {
  if (_selectedTweener) _selectedTweener->Kill();
  _selectedTweener.reset();
}

void Speech_Travel::Selected() {
  if (_selectedTweener) _selectedTweener->Restart();
  if (Partner* partner = _partner.Get()) partner->SpeechTravel();
}

void Speech_Travel::Subscribe() { SubscribeTouchSlots(this); }
