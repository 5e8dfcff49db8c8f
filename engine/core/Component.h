#pragma once
// A component on a scene object, with the engine's lifecycle calls.
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace engine {

class GameObject;
class Transform;
class LifecycleRunner;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override = default;

  GameObject* gameObject() const { return owner_; }
  Transform& transform() const;
  const std::string& name() const;

  // Behaviour enabled flag; OnEnable and OnDisable follow it while the object is active.
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;
  bool IsDestroyRequested() const { return destroyRequested_; }

  // Lifecycle, called by the engine: Awake and OnEnable when created active or first activated,
  // Start before the first Update, OnDisable before OnDestroy.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

  // Routines hosted here run until they finish, are stopped, or this object goes inactive or away.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(const RoutineHandle& handle);
  void StopAllRoutines();

  // The name this class is registered under ("" when unregistered).
  std::string_view TypeName() const;

 private:
  friend class GameObject;
  friend class LifecycleRunner;
  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enableCalled_ = false;
  bool started_ = false;
  bool destroyRequested_ = false;
  std::size_t lifecycleIndex_ = static_cast<std::size_t>(-1);
};

}  // namespace engine
