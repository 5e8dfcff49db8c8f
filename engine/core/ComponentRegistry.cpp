#include "engine/core/ComponentRegistry.h"

#include <map>

namespace engine {
namespace {

struct RegistryState {
  std::vector<std::unique_ptr<ComponentRegistry::Entry>> entries;
  std::map<std::string, ComponentRegistry::Entry*, std::less<>> byName;
  std::map<std::type_index, ComponentRegistry::Entry*> byType;
  using Operation = std::pair<std::type_index, std::function<bool(Component&, const std::any&)>>;
  std::map<std::string, std::vector<Operation>, std::less<>> operations;
};

RegistryState& State() {
  static RegistryState s;
  return s;
}

}  // namespace

void ComponentRegistry::Add(Entry e) {
  auto& s = State();
  if (auto it = s.byName.find(e.name); it != s.byName.end()) {
    *it->second = std::move(e);  // registering again replaces
    s.byType[it->second->type] = it->second;
    return;
  }
  s.entries.push_back(std::make_unique<Entry>(std::move(e)));
  Entry* p = s.entries.back().get();
  s.byName[p->name] = p;
  s.byType.emplace(p->type, p);
}

const ComponentRegistry::Entry* ComponentRegistry::Find(std::string_view name) {
  auto& s = State();
  auto it = s.byName.find(name);
  return it == s.byName.end() ? nullptr : it->second;
}

const ComponentRegistry::Entry* ComponentRegistry::Find(std::type_index type) {
  auto& s = State();
  auto it = s.byType.find(type);
  return it == s.byType.end() ? nullptr : it->second;
}

void ComponentRegistry::AddOperation(std::string operation, std::type_index type,
                                     std::function<bool(Component&, const std::any&)> fn) {
  auto& list = State().operations[std::move(operation)];
  for (auto& [t, f] : list) {
    if (t == type) {
      f = std::move(fn);
      return;
    }
  }
  list.emplace_back(type, std::move(fn));
}

int ComponentRegistry::Send(GameObject& target, std::string_view operation, const std::any& argument) {
  auto& s = State();
  auto it = s.operations.find(operation);
  if (it == s.operations.end()) return 0;
  int calls = 0;
  // Components may be added or removed by the calls: walk a snapshot of handles.
  std::vector<Handle<Component>> comps;
  for (const auto& c : target.components()) comps.emplace_back(c.get());
  for (auto& h : comps) {
    Component* c = h.Get();
    if (!c || c->IsDestroyRequested()) continue;
    for (auto& op : it->second)
      if (op.second(*c, argument)) ++calls;
  }
  return calls;
}

}  // namespace engine
