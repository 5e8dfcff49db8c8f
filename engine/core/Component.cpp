/*
 * Carries the enabled flag through to the lifecycle callbacks and passes routine calls to the
 * engine's scheduler, with this component as the host.
 */
#include "engine/core/Component.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/host/Engine.h"

namespace engine {

Transform& Component::transform() const { return owner_->transform(); }
const std::string& Component::name() const { return owner_->name(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // The new flag is already stored, so a component on a detached or inactive object keeps the
  // setting but gets no callback now.
  if (!owner_ || !owner_->IsLive() || !owner_->activeInHierarchy()) return;
  LifecycleRunner& lifecycle = Engine::Get().lifecycle;
  if (enabled) lifecycle.ActivateComponent(this);
  else if (enableCalled_) {
    // Cleared before the callback, so that code run from OnDisable already sees the component as
    // disabled and a matching OnEnable is not answered twice.
    enableCalled_ = false;
    OnDisable();
  }
}

bool Component::IsActiveAndEnabled() const {
  return enabled_ && owner_ && owner_->activeInHierarchy() && !destroyRequested_;
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!owner_ || !owner_->activeInHierarchy()) return {};  // inactive objects cannot host routines
  return Engine::Get().scheduler.Start(this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) { Engine::Get().scheduler.Stop(handle); }
void Component::StopAllRoutines() { Engine::Get().scheduler.StopAll(this); }

std::string_view Component::TypeName() const {
  // typeid on the dereferenced object gives its most derived class, so a base pointer still finds
  // the right entry.
  const auto* e = ComponentRegistry::Find(std::type_index(typeid(*this)));
  return e ? std::string_view(e->name) : std::string_view();
}

}  // namespace engine
