#include "housing/NavigationController.h"

#include "core/DeferredCallHelper.h"
#include "core/Managers.h"
#include "engine/core/GameObject.h"
#include "engine/navigation/NavigationSurface.h"
#include "housing/HousingManager.h"

void NavigationController::Awake() { Managers::Housing().NavController = this; }

void NavigationController::OnDestroy() {
  if (Managers::Housing().NavController.Get() == this) Managers::Housing().NavController.Reset();
}

void NavigationController::Build() {
  engine::Handle<NavigationController> self(this);
  DeferredCallHelper::SkipFrame(
      [self] {
        if (!self) return;
        if (auto* surface = self->gameObject()->GetComponent<engine::NavigationSurface>()) surface->BuildNavMesh();
        ++self->_builds;
      },
      10);
}
