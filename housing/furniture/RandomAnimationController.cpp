#include "housing/furniture/RandomAnimationController.h"

#include "engine/core/GameObject.h"
#include "engine/random/Random.h"

void RandomAnimationController::Awake() { _animator = gameObject()->GetComponent<engine::Animator>(); }

void RandomAnimationController::OnEnable() { _routine = StartRoutine(PlayLoop()); }

void RandomAnimationController::OnDisable() {
  if (_routine) StopRoutine(_routine);
  _routine = {};
}

engine::Routine RandomAnimationController::PlayLoop() {
  if (_playTerm <= 0) _playTerm = 1;
  co_await engine::WaitSeconds{_playTerm};
  while (true) {
    Play();
    co_await engine::WaitSeconds{_playTerm};
  }
}

void RandomAnimationController::Play() {
  if (engine::Random::valueBelowOne() >= _probValue) return;
  auto restart = [this](engine::Animator* animator) {
    animator->Rebind();
    animator->Play(_stateName);
  };
  if (engine::Animator* own = _animator.Get()) restart(own);
  for (const auto& h : _animators)
    if (engine::Animator* a = h.Get()) restart(a);
}
