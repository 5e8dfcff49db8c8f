#pragma once
// Scene objects: name, active flag, ordered children, transform, layer, tag, and owned components.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace engine {

class Scene;
class GameObject;

// Position, scale and rotation relative to the parent. World positions compose by the parents'
// positions and scales; rotation is kept as state (nothing is drawn).
class Transform {
 public:
  explicit Transform(GameObject* owner) : owner_(owner) {}

  GameObject* gameObject() const { return owner_; }
  Vector3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 p) { localPosition_ = p; }
  Vector3 position() const;
  void SetPosition(Vector3 p);
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 s) { localScale_ = s; }
  Vector3 lossyScale() const;
  Vector3 localEulerAngles() const { return localEuler_; }
  void SetLocalEulerAngles(Vector3 e) { localEuler_ = e; }
  Vector3 eulerAngles() const;

  Transform* parent() const;
  std::size_t childCount() const;
  Transform* GetChild(std::size_t i) const;
  Transform* Find(std::string_view path) const;
  void SetParent(Transform* parent, bool worldPositionStays = true);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  void SetSiblingIndex(std::size_t index);
  std::size_t GetSiblingIndex() const;

 private:
  GameObject* owner_;
  Vector3 localPosition_{};
  Vector3 localScale_{1, 1, 1};
  Vector3 localEuler_{};
};

class GameObject final : public Object {
 public:
  // A new object under parent, or a root of the active scene. Live at once.
  static GameObject* Create(std::string name, GameObject* parent = nullptr);
  // A new object not yet in any scene (for builders): no lifecycle calls until Attach.
  static std::unique_ptr<GameObject> CreateDetached(std::string name);
  // Puts a detached object under parent (or as a root of scene) and runs the lifecycle calls.
  static GameObject* Attach(std::unique_ptr<GameObject> object, GameObject* parent, Scene* scene = nullptr);
  // Puts several detached roots into scene (or the active one) together: all of them are there,
  // and count as active, before the first Awake (a scene load).
  static std::vector<GameObject*> AttachRoots(std::vector<std::unique_ptr<GameObject>> roots, Scene* scene = nullptr);

  ~GameObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view t) const { return tag_ == t; }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  GameObject* parent() const { return parent_; }
  Scene* scene() const;
  bool IsLive() const { return live_; }
  bool IsDestroyRequested() const { return destroyRequested_; }

  std::size_t childCount() const { return children_.size(); }
  GameObject* child(std::size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
  GameObject* FirstChild() const { return child(0); }
  // Lookups still find an object whose destruction waits for the end of the frame.
  GameObject* FindChild(std::string_view name) const;  // direct child by name
  GameObject* Find(std::string_view path) const;       // "a/b/c" below this object
  std::string Path() const;                            // "Root/Child/..." from the scene root
  void SetParent(GameObject* parent, bool worldPositionStays = true);
  void SetSiblingIndex(std::size_t index);
  std::size_t GetSiblingIndex() const;
  void SetAsLastSibling();
  void SetAsFirstSibling();
  // Every active descendant (not this object), depth first.
  std::vector<GameObject*> ActiveDescendants() const;

  // Components.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    return static_cast<T*>(AddComponent(Component::Make<T>(std::forward<Args>(args)...)));
  }
  Component* AddComponent(std::unique_ptr<Component> component);
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = ComponentCast<T>(c.get()); t && !c->IsDestroyRequested()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (auto* t = ComponentCast<T>(c.get()); t && !c->IsDestroyRequested()) out.push_back(t);
    return out;
  }
  // This object first, then the children depth first; inactive objects only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& ch : children_)
      if (T* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* g = this; g; g = g->parent_)
      if (T* t = g->GetComponent<T>()) return t;
    return nullptr;
  }

  // Calls the operation registered under name on every component that has it; returns how many.
  int SendMessage(std::string_view operation, const std::any& argument = {});

  // Global lookups over the loaded scenes (active objects only).
  // "Name" or "Root/Child/..." over every loaded scene; active objects only.
  static GameObject* FindGlobal(std::string_view pathOrName);

 private:
  friend class LifecycleRunner;
  friend class Transform;
  friend class Scene;
  friend void DontDestroyOnLoad(GameObject* object);
  explicit GameObject(std::string name);

  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (auto* t : GetComponents<T>()) out.push_back(t);
    for (const auto& ch : children_) ch->CollectInChildren<T>(out, includeInactive);
  }
  std::unique_ptr<GameObject> DetachFromParent();
  // Marks a tree live and registers its components; the lifecycle calls come after.
  static void MakeLive(GameObject* root);

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool live_ = false;
  bool destroyRequested_ = false;
  GameObject* parent_ = nullptr;
  Scene* scene_ = nullptr;  // set on roots
  Transform transform_{this};
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

// Deferred destruction: the object or component goes away at the end of the frame.
void Destroy(GameObject* object);
void Destroy(Component* component);
// Immediate destruction (scene unloads, tests).
void DestroyImmediate(GameObject* object);
// Keeps a root object alive across scene loads.
void DontDestroyOnLoad(GameObject* object);

}  // namespace engine
