/*
 * Runs a routine from enabling to disabling that waits one term, lets Play draw its chance, and
 * repeats.
 */
#include "housing/furniture/RandomAnimationController.h"

#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "housing/furniture/Animators.h"

void RandomAnimationController::Awake() { _animator = gameObject()->GetComponent<engine::Animator>(); }

void RandomAnimationController::OnEnable() { _routine = StartRoutine(PlayLoop()); }

void RandomAnimationController::OnDisable() {
  if (_routine) StopRoutine(_routine);
  _routine = {};
}

engine::Routine RandomAnimationController::PlayLoop() {
  // The field itself is changed, so the term of 1 also holds for later runs.
  if (_playTerm <= 0) _playTerm = 1;
  // Waiting before the first draw means that nothing plays right on enabling.
  co_await engine::WaitSeconds{_playTerm};
  while (true) {
    Play();
    co_await engine::WaitSeconds{_playTerm};
  }
}

void RandomAnimationController::Play() {
  // With _probValue 0.3 a draw of 0.25 plays and one of 0.3 does not; 0 never plays and 1 always
  // does.
  if (engine::Random::valueBelowOne() >= _probValue) return;
  if (engine::Animator* own = _animator.Get()) RestartAnimator(*own, _stateName);
  RestartAnimators(_animators, _stateName);
}
