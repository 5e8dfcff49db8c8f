#pragma once
// Advances a world skeleton at a fixed lower rate (30 times a second by default) and only while
// its bounds are in the main camera's view. Time off screen is not gathered, so the animation
// resumes where it stopped.
#include "engine/animation/SkeletonRenderer.h"
#include "engine/core/Component.h"

class OptimizedSpineAnimator : public engine::Component {
 public:
  float _timeInterval = 1.0f / 30.0f;

  template <class V>
  void Visit(V& v) {
    v("_timeInterval", _timeInterval);
  }

  void Awake() override;
  void Start() override;
  void Update() override;

  void SetLowQualityMode();
  void ManualUpdate();
  bool IsVisibleToCamera() const;
  float GatheredTime() const { return _deltaTime; }

 private:
  engine::Handle<engine::SkeletonRenderer> _skeletonAnim;
  engine::Handle<engine::SkeletonRenderer> _renderer;
  float _deltaTime = 0;
};
