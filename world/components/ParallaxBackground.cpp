/*
 * Remembers the main camera and its position at Awake, then moves the layer by a scaled share of
 * each later camera step.
 */
#include "world/components/ParallaxBackground.h"

#include "engine/camera/Camera.h"

void ParallaxBackground::Awake() {
  if (engine::Camera* cam = engine::Camera::main()) {
    _cameraTransform = cam->gameObject();
    _lastCameraPosition = cam->transform().position();
  }
}

void ParallaxBackground::LateUpdate() {
  engine::GameObject* cam = _cameraTransform.Get();
  // Without a main camera at Awake the handle stays empty and the layer stays put.
  if (!cam) return;
  const engine::Vector3 now = cam->transform().position();
  const engine::Vector3 move = now - _lastCameraPosition;
  // Adding a step keeps the layer's placed offset: a camera move of 2 at factor 0.5 shifts it by
  // 1. Its z is left alone.
  transform().SetPosition(transform().position() +
                          engine::Vector3{move.x * _parallaxEffectMultiplier.x, move.y * _parallaxEffectMultiplier.y, 0});
  _lastCameraPosition = now;
}
