/*
 * Implements the object tree: transforms, ownership, attachment to scenes, activity and lookup. A
 * parent owns its children and a scene owns its roots through unique_ptr, so moving an object
 * means taking that pointer out of one list and putting it into another. An object starts
 * detached; attaching it to a scene, or under a live parent, marks its whole tree live and
 * registers its components before any activation. Only roots store their scene, and descendants
 * reach it by walking up. Activity changes are handed to the lifecycle runner with the parent's
 * state.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/host/Engine.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

LifecycleRunner& TheLifecycle() { return Engine::Get().lifecycle; }

// Splits "a/b/c" and walks children by name.
GameObject* WalkPath(const GameObject* from, std::string_view path) {
  const GameObject* cur = from;
  std::size_t start = 0;
  // Empty parts are skipped, so "a//b" equals "a/b", and an empty path gives the starting object
  // itself. A missing child makes cur null and ends the walk.
  while (cur && start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    std::string_view part = path.substr(start, end - start);
    if (!part.empty()) cur = cur->FindChild(part);
    start = end + 1;
  }
  return const_cast<GameObject*>(cur);
}

}  // namespace

// ---- Transform

Vector3 Transform::position() const {
  const GameObject* p = owner_->parent();
  if (!p) return localPosition_;
  // Computed up the parent chain on each call, from scale and offset only; rotation does not
  // enter. A parent at x 10 with scale 2 puts a child with local x 3 at 10 + 2 * 3 = 16.
  return p->transform().position() + Vector3::Scale(p->transform().lossyScale(), localPosition_);
}

void Transform::SetPosition(Vector3 pos) {
  const GameObject* p = owner_->parent();
  if (!p) {
    localPosition_ = pos;
    return;
  }
  Vector3 s = p->transform().lossyScale();
  Vector3 d = pos - p->transform().position();
  // The inverse of position(): for that same parent, world x 16 gives (16 - 10) / 2 = 3. On an
  // axis where the parent's scale is 0 no local value could reach the target, so 0 is stored.
  localPosition_ = {s.x != 0 ? d.x / s.x : 0, s.y != 0 ? d.y / s.y : 0, s.z != 0 ? d.z / s.z : 0};
}

Vector3 Transform::lossyScale() const {
  const GameObject* p = owner_->parent();
  return p ? Vector3::Scale(p->transform().lossyScale(), localScale_) : localScale_;
}

Vector3 Transform::eulerAngles() const {
  const GameObject* p = owner_->parent();
  // Angles are added axis by axis up the chain, not composed as rotations.
  return p ? p->transform().eulerAngles() + localEuler_ : localEuler_;
}

Transform* Transform::parent() const { return owner_->parent() ? &owner_->parent()->transform() : nullptr; }
std::size_t Transform::childCount() const { return owner_->childCount(); }
Transform* Transform::GetChild(std::size_t i) const {
  GameObject* c = owner_->child(i);
  return c ? &c->transform() : nullptr;
}
Transform* Transform::Find(std::string_view path) const {
  GameObject* g = owner_->Find(path);
  return g ? &g->transform() : nullptr;
}
void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  owner_->SetParent(parent ? parent->gameObject() : nullptr, worldPositionStays);
}
void Transform::SetAsLastSibling() { owner_->SetAsLastSibling(); }
void Transform::SetAsFirstSibling() { owner_->SetAsFirstSibling(); }
void Transform::SetSiblingIndex(std::size_t index) { owner_->SetSiblingIndex(index); }
std::size_t Transform::GetSiblingIndex() const { return owner_->GetSiblingIndex(); }

// ---- GameObject

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() {
  // Children and components go with the object; the lifecycle runner forgets the components.
  children_.clear();
  // Unregistering comes before the components are freed, so the runner is handed pointers that are
  // still valid. Without an engine there is no runner to tell.
  if (Engine* e = Engine::Current())
    for (auto& c : components_) e->lifecycle.Unregister(c.get());
  components_.clear();
}

std::unique_ptr<GameObject> GameObject::CreateDetached(std::string name) {
  return std::unique_ptr<GameObject>(new GameObject(std::move(name)));
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
  return Attach(CreateDetached(std::move(name)), parent);
}

void GameObject::MakeLive(GameObject* root) {
  LifecycleRunner& lifecycle = TheLifecycle();
  // An explicit stack replaces recursion, so a deep tree does not use up the call stack.
  std::vector<GameObject*> stack{root};
  while (!stack.empty()) {
    GameObject* g = stack.back();
    stack.pop_back();
    g->live_ = true;
    for (const auto& c : g->components_) lifecycle.Register(c.get());
    for (const auto& ch : g->children_) stack.push_back(ch.get());
  }
}

GameObject* GameObject::Attach(std::unique_ptr<GameObject> object, GameObject* parent, Scene* scene) {
  if (!object) return nullptr;
  GameObject* raw = object.get();
  bool live;
  if (parent) {
    raw->parent_ = parent;
    // A child's scene_ stays null; scene() finds it at the root, so moving a root takes its whole
    // tree along.
    raw->scene_ = nullptr;
    parent->children_.push_back(std::move(object));
    // Under a detached parent the object stays detached too. It goes live when the top of that
    // tree is attached and MakeLive walks down to it.
    live = parent->live_;
  } else {
    Scene* target = scene ? scene : Engine::Get().scenes.ActiveScene();
    raw->parent_ = nullptr;
    raw->scene_ = target;
    target->roots_.push_back(std::move(object));
    live = true;
  }
  if (live) {
    MakeLive(raw);
    TheLifecycle().UpdateHierarchyActive(raw, parent ? parent->activeInHierarchy_ : true);
  }
  return raw;
}

std::vector<GameObject*> GameObject::AttachRoots(std::vector<std::unique_ptr<GameObject>> roots, Scene* scene) {
  Scene* target = scene ? scene : Engine::Get().scenes.ActiveScene();
  std::vector<GameObject*> raws;
  for (auto& r : roots) {
    if (!r) continue;
    raws.push_back(r.get());
    r->parent_ = nullptr;
    r->scene_ = target;
    target->roots_.push_back(std::move(r));
  }
  // Every root is linked into the scene and live before any is activated, so a callback in the
  // first can already find objects in the last.
  for (GameObject* r : raws) MakeLive(r);
  TheLifecycle().ActivateRoots(raws);
  return raws;
}

Scene* GameObject::scene() const {
  const GameObject* g = this;
  while (g->parent_) g = g->parent_;
  return g->scene_;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  // Under an inactive parent the runner is passed false, so SetActive(true) there only records the
  // wish. A detached object likewise just keeps the flag until it is attached.
  if (live_) TheLifecycle().UpdateHierarchyActive(this, parent_ ? parent_->activeInHierarchy_ : true);
}

GameObject* GameObject::FindChild(std::string_view name) const {
  for (const auto& c : children_)
    if (c->name_ == name) return c.get();
  return nullptr;
}

GameObject* GameObject::Find(std::string_view path) const { return WalkPath(this, path); }

std::string GameObject::Path() const {
  std::string p = name_;
  for (const GameObject* g = parent_; g; g = g->parent_) p = g->name_ + "/" + p;
  return p;
}

std::unique_ptr<GameObject> GameObject::DetachFromParent() {
  // The last alternative only gives the reference something to bind to; the next line returns
  // before it is used.
  auto& list = parent_ ? parent_->children_ : (scene_ ? scene_->roots_ : children_);
  if (!parent_ && !scene_) return nullptr;
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->get() == this) {
      // The pointer is moved out before the slot is erased, as erasing it first would destroy this
      // object. The caller now owns the object and destroys it by dropping the result.
      auto self = std::move(*it);
      list.erase(it);
      parent_ = nullptr;
      scene_ = nullptr;
      return self;
    }
  }
  return nullptr;
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
  // A null parent is no change only for an object that is already a scene root.
  if (parent == parent_ && (parent || scene_)) return;
  // Walking up from the new parent also catches this object's own descendants, which would
  // otherwise form a cycle that owns itself.
  for (GameObject* g = parent; g; g = g->parent_)
    if (g == this) return;  // never under itself
  // World position and scene are read first, because detaching clears the links both are derived
  // from.
  const Vector3 world = transform_.position();
  Scene* oldScene = scene();
  auto self = DetachFromParent();
  // A detached object with no parent is in no list, so it cannot be moved here; Attach is the way
  // to place it.
  if (!self) return;
  if (parent) {
    parent_ = parent;
    parent->children_.push_back(std::move(self));
  } else {
    scene_ = oldScene ? oldScene : Engine::Get().scenes.ActiveScene();
    scene_->roots_.push_back(std::move(self));
  }
  // The position is restored before the activity update, so any callback that update runs sees the
  // object where it belongs.
  if (worldPositionStays) transform_.SetPosition(world);
  if (live_) TheLifecycle().UpdateHierarchyActive(this, parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::SetSiblingIndex(std::size_t index) {
  auto* list = parent_ ? &parent_->children_ : (scene_ ? &scene_->roots_ : nullptr);
  if (!list) return;
  auto it = std::find_if(list->begin(), list->end(), [this](const auto& p) { return p.get() == this; });
  if (it == list->end()) return;
  auto self = std::move(*it);
  list->erase(it);
  // The index is clamped after the removal, so it is the final position: moving A to 1 in A, B, C
  // gives B, A, C. SetAsLastSibling relies on the clamp by passing the largest size_t.
  index = std::min(index, list->size());
  list->insert(list->begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
}

std::size_t GameObject::GetSiblingIndex() const {
  const auto* list = parent_ ? &parent_->children_ : (scene_ ? &scene_->roots_ : nullptr);
  if (!list) return 0;
  for (std::size_t i = 0; i < list->size(); ++i)
    if ((*list)[i].get() == this) return i;
  return 0;
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(static_cast<std::size_t>(-1)); }
void GameObject::SetAsFirstSibling() { SetSiblingIndex(0); }

std::vector<GameObject*> GameObject::ActiveDescendants() const {
  std::vector<GameObject*> out;
  for (const auto& c : children_) {
    // Skipping a child skips everything below it. The rest come out parent first, in sibling
    // order; this object's own activity is not looked at.
    if (!c->activeSelf_ || c->destroyRequested_) continue;
    out.push_back(c.get());
    auto sub = c->ActiveDescendants();
    out.insert(out.end(), sub.begin(), sub.end());
  }
  return out;
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
  Component* c = component.get();
  // The owner is set before registering and activating, since callbacks may use gameObject() or
  // transform(). The component must not be null.
  c->owner_ = this;
  components_.push_back(std::move(component));
  if (live_) {
    LifecycleRunner& lifecycle = TheLifecycle();
    // On a detached object nothing is registered yet; MakeLive does it when the tree is attached.
    lifecycle.Register(c);
    if (activeInHierarchy_) lifecycle.ActivateComponent(c);
  }
  return c;
}

int GameObject::SendMessage(std::string_view operation, const std::any& argument) {
  return ComponentRegistry::Send(*this, operation, argument);
}

GameObject* GameObject::FindGlobal(std::string_view pathOrName) {
  for (Scene* s : Engine::Get().scenes.LoadedScenes()) {
    if (pathOrName.find('/') != std::string_view::npos) {
      if (GameObject* g = s->Find(pathOrName); g && g->activeInHierarchy_) return g;
      // If the object found by path is inactive, the search goes on with the next scene, not with
      // another match in this one.
      continue;
    }
    // By name: breadth over roots and their trees.
    std::vector<GameObject*> stack;
    // Pushing in reverse makes the first root pop first. Each object's children are then visited
    // before its next sibling, so a deep match under the first root beats the second root itself.
    for (auto it = s->roots().rbegin(); it != s->roots().rend(); ++it) stack.push_back(it->get());
    while (!stack.empty()) {
      GameObject* g = stack.back();
      stack.pop_back();
      // An inactive object hides its whole subtree from the search.
      if (!g->activeInHierarchy_) continue;
      if (g->name_ == pathOrName) return g;
      for (auto it = g->children_.rbegin(); it != g->children_.rend(); ++it) stack.push_back(it->get());
    }
  }
  return nullptr;
}

void Destroy(GameObject* object) {
  if (object) TheLifecycle().RequestDestroy(object);
}
void Destroy(Component* component) {
  if (component) TheLifecycle().RequestDestroy(component);
}
void DestroyImmediate(GameObject* object) {
  if (object) TheLifecycle().DestroyNow(object);
}

void DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  GameObject* root = object;
  while (root->parent_) root = root->parent_;
  Scene* persistent = Engine::Get().scenes.PersistentScene();
  Scene* from = root->scene_;
  // A root that is in no scene is left alone, as is one already in the persistent scene.
  if (!from || from == persistent) return;
  // Moves the root into the scene that survives loads, keeping its state.
  auto self = root->DetachFromParent();
  // Set after detaching, which clears scene_. The tree stays live and its activity is unchanged,
  // so the lifecycle runner is not involved.
  root->scene_ = persistent;
  persistent->roots_.push_back(std::move(self));
}

}  // namespace engine
