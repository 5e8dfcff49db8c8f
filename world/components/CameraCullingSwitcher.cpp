/*
 * Looks the main camera up anew on enable and on disable, so restoring relies on it being the same
 * camera both times.
 */
#include "world/components/CameraCullingSwitcher.h"

#include "engine/camera/Camera.h"

void CameraCullingSwitcher::OnEnable() {
  if (engine::Camera* cam = engine::Camera::main()) {
    // Saved before the next line clears it, or disabling would restore 0.
    _originalCullingMask = cam->cullingMask;
    cam->cullingMask = 0;
  }
}

void CameraCullingSwitcher::OnDisable() {
  if (engine::Camera* cam = engine::Camera::main()) cam->cullingMask = _originalCullingMask;
}
