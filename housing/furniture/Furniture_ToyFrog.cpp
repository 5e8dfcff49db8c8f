/*
 * Answers a tap with the frog's own sound and animation before the punch.
 */
#include "housing/furniture/Furniture_ToyFrog.h"

#include "core/AudioManager.h"
#include "core/Managers.h"
#include "housing/furniture/Animators.h"

void Furniture_ToyFrog::Selected() {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(_frogSfx);
  if (engine::Animator* a = _animator.Get()) RestartAnimator(*a, "Play");
  // The button sound is turned off because _frogSfx has already been played for this tap.
  PunchAndSelect(false);
}
