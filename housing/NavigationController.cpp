/*
 * Rebuilds the scene's navigation mesh after a delay: both public requests end in Rebuild, which
 * uses the surface that Awake took from the same object.
 */
#include "housing/NavigationController.h"

#include "core/DeferredCallHelper.h"
#include "core/Managers.h"
#include "engine/core/GameObject.h"
#include "engine/navigation/NavigationSurface.h"
#include "housing/HousingManager.h"

void NavigationController::Awake() {
  Managers::Housing().NavController = this;
  _surface2D = gameObject()->GetComponent<engine::NavigationSurface>();
}

void NavigationController::OnDestroy() {
  // Cleared only while it still points here, so a newer controller that has already registered
  // keeps its place.
  if (Managers::Housing().NavController.Get() == this) Managers::Housing().NavController.Reset();
}

void NavigationController::Rebuild() {
  if (engine::NavigationSurface* surface = _surface2D.Get()) surface->BuildNavMesh();
  ++_builds;
}

void NavigationController::Build() {
  // The handle reads as empty if the component is destroyed during the wait, so the late call then
  // does nothing.
  engine::Handle<NavigationController> self(this);
  DeferredCallHelper::SkipFrame(
      [self] {
        if (self) self->Rebuild();
      },
      10);
}

void NavigationController::DelayBuild() {
  engine::Handle<NavigationController> self(this);
  DeferredCallHelper::DelayCallBack(
      0.55f,
      [self] {
        if (self) self->Rebuild();
      },
      true);
}
