/*
 * Takes over a skeleton's playback: start-up disables the renderer component, and Update then
 * gathers frame time and advances the skeleton itself in larger steps.
 */
#include "world/characters/OptimizedSpineAnimator.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

void OptimizedSpineAnimator::Awake() {
  _skeletonAnim = gameObject()->GetComponent<engine::SkeletonRenderer>();
  _renderer = _skeletonAnim;
}

void OptimizedSpineAnimator::Start() { SetLowQualityMode(); }

void OptimizedSpineAnimator::SetLowQualityMode() {
  engine::SkeletonRenderer* skeleton = _skeletonAnim.Get();
  if (!skeleton) return;
  skeleton->Initialize(false, false);
  skeleton->keepStateWhenDisabled = true;
  skeleton->SetEnabled(false);
  // At start-up nothing is gathered yet, so this advances by 0 and builds a first mesh even while
  // off screen.
  ManualUpdate();
}

void OptimizedSpineAnimator::Update() {
  if (!IsVisibleToCamera()) return;
  _deltaTime += engine::Time::deltaTime();
  // The whole gathered time is passed on: with 0.02 s frames the second one reaches 0.04 and
  // advances by 0.04, not by the interval.
  if (_deltaTime >= _timeInterval) ManualUpdate();
}

void OptimizedSpineAnimator::ManualUpdate() {
  if (engine::SkeletonRenderer* skeleton = _skeletonAnim.Get()) {
    skeleton->Advance(_deltaTime);
    skeleton->RebuildMesh();
  }
  _deltaTime = 0;
}

bool OptimizedSpineAnimator::IsVisibleToCamera() const {
  const engine::SkeletonRenderer* renderer = _renderer.Get();
  const engine::Camera* cam = engine::Camera::main();
  return renderer && cam && cam->IsVisible(renderer->bounds());
}
