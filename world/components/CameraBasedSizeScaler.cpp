/*
 * Takes the scale found at Awake as its base and rescales on each custom update, being registered
 * with the updater only between enable and disable.
 */
#include "world/components/CameraBasedSizeScaler.h"

#include "core/Managers.h"
#include "core/UpdateManager.h"
#include "state/GameManager.h"
#include "world/camera/CameraController.h"

void CameraBasedSizeScaler::Awake() { _originScale = transform().localScale(); }

void CameraBasedSizeScaler::OnEnable() { Managers::Updater().RegisterCustomUpdate(this); }

void CameraBasedSizeScaler::OnDisable() {
  // The managers may already be gone when this is disabled at shutdown.
  if (Managers::Instance()) Managers::Updater().RemoveCustomUpdate(this);
}

void CameraBasedSizeScaler::CustomUpdate() {
  CameraController* cam = Managers::Game().Camera.Get();
  // Also guards the division below; the scale then stays as it was.
  if (!cam || cam->OriginOrthographicSize == 0) return;
  // Starts from the Awake scale each time, so factors don't pile up: size 10 over an original 5
  // gives twice that scale.
  transform().SetLocalScale(_originScale * (cam->CurrentOrthographicSize() / cam->OriginOrthographicSize));
}
