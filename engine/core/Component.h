#pragma once
// A component on a scene object, with the engine's lifecycle calls.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace engine {

class GameObject;
class Transform;
class LifecycleRunner;

// The per-frame callbacks a component class has (declares itself or inherits from a base below
// Component): the frame passes visit a component only for the callbacks it has.
enum FrameCallback : std::uint8_t {
  kFixedUpdateCallback = 1,
  kUpdateCallback = 2,
  kLateUpdateCallback = 4,
  kEveryFrameCallback = 7,
};

class Component : public Object {
 public:
  // A new component of class T that the frame passes visit only for the callbacks T has.
  // GameObject::AddComponent<T> and the registry make their components so; one made otherwise
  // and added as a plain pointer is visited in every pass.
  template <class T, class... Args>
  static std::unique_ptr<T> Make(Args&&... args);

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
  std::uint8_t frameCallbacks_ = kEveryFrameCallback;
  std::size_t lifecycleIndex_ = static_cast<std::size_t>(-1);
};

namespace detail {
// Whether T takes the callback from Component itself: the member pointer names Component's. One
// T declares (privately or not) is not Component's, and an inaccessible one is T's own too.
template <class T>
concept InheritsFixedUpdate = requires { requires std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>; };
template <class T>
concept InheritsUpdate = requires { requires std::is_same_v<decltype(&T::Update), void (Component::*)()>; };
template <class T>
concept InheritsLateUpdate = requires { requires std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>; };
}  // namespace detail

template <class T>
constexpr std::uint8_t FrameCallbacksOf() {
  static_assert(std::is_base_of_v<Component, T>);
  return static_cast<std::uint8_t>((detail::InheritsFixedUpdate<T> ? 0 : kFixedUpdateCallback) |
                                   (detail::InheritsUpdate<T> ? 0 : kUpdateCallback) |
                                   (detail::InheritsLateUpdate<T> ? 0 : kLateUpdateCallback));
}

template <class T, class... Args>
std::unique_ptr<T> Component::Make(Args&&... args) {
  auto made = std::make_unique<T>(std::forward<Args>(args)...);
  static_cast<Component&>(*made).frameCallbacks_ = FrameCallbacksOf<T>();
  return made;
}

}  // namespace engine
