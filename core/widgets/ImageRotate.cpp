/*
 * Starts one looping rotation tween and keeps its pointer so that OnDestroy can kill it along with
 * the component.
 */
#include "core/widgets/ImageRotate.h"

#include "engine/tween/Tweens.h"

void ImageRotate::Start() {
  const engine::Vector3 e = transform().localEulerAngles();
  _spin = engine::tween::LocalRotate(transform(), {e.x, e.y, 360.0f}, rotate_speed)
              ->SetSpeedBased()
              ->SetLoops(-1, engine::tween::LoopType::Restart);
}

void ImageRotate::OnDestroy() {
  if (_spin) _spin->Kill();
  _spin.reset();
}
