/*
 * Holds the process-wide tables of component types and named operations, and dispatches a named
 * call to the components of one object. Registration fills the tables through Add and
 * AddOperation; Find and Send read them. Refused registrations and arguments of the wrong type end
 * in ReportFault, which logs a line and then tells the observer. The tables belong to no engine,
 * so they outlast one and must cope with the same registrations being run again.
 */
#include "engine/core/ComponentRegistry.h"

#include <algorithm>

#include <cxxabi.h>

#include <cstdlib>
#include <map>

#include "engine/log/Debug.h"

namespace engine {
namespace {

struct RegistryState {
  // Each entry has its own heap allocation, so the raw pointers in the two maps below stay valid
  // when this vector grows.
  std::vector<std::unique_ptr<ComponentRegistry::Entry>> entries;
  std::map<std::string, ComponentRegistry::Entry*, std::less<>> byName;
  std::map<std::type_index, ComponentRegistry::Entry*> byType;
  using Operation = std::pair<std::type_index, std::function<ComponentRegistry::Call(Component&, const std::any&)>>;
  std::map<std::string, std::vector<Operation>, std::less<>> operations;
  ComponentRegistry::FaultObserver faultObserver;
};

RegistryState& State() {
  static RegistryState s;
  return s;
}

void ReportFault(const std::string& line) {
  Debug::LogError(line);
  // A copy: the observer may replace itself.
  if (ComponentRegistry::FaultObserver observer = State().faultObserver) observer(line);
}

void ReplaceEvery(std::string& text, std::string_view from, std::string_view to) {
  // The search resumes after the inserted text, so a replacement that contains the searched text
  // cannot loop for ever.
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

std::string Readable(const char* mangled) {
  int status = 0;
  char* readable = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  // If demangling fails the raw name is used. The demangler allocates its result with malloc,
  // hence the free below, which accepts null.
  std::string name = status == 0 && readable ? readable : mangled;
  std::free(readable);
  // The long spellings must go first: stripping "std::__cxx11::" or tightening " >" earlier would
  // change the text they have to match.
  ReplaceEvery(name, "std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >", "std::string");
  ReplaceEvery(name, "std::basic_string_view<char, std::char_traits<char> >", "std::string_view");
  ReplaceEvery(name, "std::__cxx11::", "std::");
  ReplaceEvery(name, " >", ">");
  return name;
}

}  // namespace

std::string ComponentRegistry::TypeName(const std::type_info& type) { return Readable(type.name()); }

std::string ComponentRegistry::Origin(const std::source_location& where) {
  std::string_view file = where.file_name();
  while (file.starts_with("../") || file.starts_with("./")) file.remove_prefix(file.find('/') + 1);
  return std::string(file) + ":" + std::to_string(where.line());
}

ComponentRegistry::FaultObserver ComponentRegistry::SetFaultObserver(FaultObserver observer) {
  FaultObserver previous = std::move(State().faultObserver);
  State().faultObserver = std::move(observer);
  return previous;
}

void ComponentRegistry::ReportMismatch(const std::string& operation, const Component& c, const std::type_info* expected,
                                       const std::any& sent) {
  const Entry* entry = Find(std::type_index(typeid(c)));
  // An unregistered component is reported by its readable C++ type name instead.
  const std::string component = entry ? entry->name : TypeName(typeid(c));
  const std::string takes = expected ? TypeName(*expected) : "nothing";
  const std::string given = sent.has_value() ? TypeName(sent.type()) : "nothing";
  const std::string object = c.gameObject() ? c.gameObject()->name() : std::string();
  ReportFault("Call mismatch: \"" + operation + "\" on " + object + " (" + component + ") takes " + takes + ", sent " +
              given + "; not called");
}

void ComponentRegistry::Add(Entry e) {
  auto& s = State();
  if (auto it = s.byName.find(e.name); it != s.byName.end()) {
    Entry& first = *it->second;
    // Both type and place must match. The entry is then overwritten where it lies, so the map
    // pointers and any pointer handed out by Find stay valid.
    if (first.type == e.type && first.origin == e.origin) {
      first = std::move(e);  // the same registration run again
      return;
    }
    ReportFault("Type registered twice: \"" + e.name + "\" as " + Readable(e.type.name()) + " at " + e.origin +
                ", first as " + Readable(first.type.name()) + " at " + first.origin + "; the first is kept");
    return;
  }
  s.entries.push_back(std::make_unique<Entry>(std::move(e)));
  Entry* p = s.entries.back().get();
  s.byName[p->name] = p;
  // emplace keeps an existing key: a type registered under two names is found by both names, but a
  // lookup by type gives the first entry.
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
                                     std::function<Call(Component&, const std::any&)> fn) {
  // The order of this list matters, since Send tries base registrations from the front. Replacing
  // a function in place keeps its position.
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
  // Components added during the calls are not visited, and the handle of one destroyed meanwhile
  // gives null and is skipped.
  for (const auto& c : target.components()) comps.emplace_back(c.get());
  for (auto& h : comps) {
    Component* c = h.Get();
    if (!c || c->IsDestroyRequested()) continue;
    const std::type_index own(typeid(*c));
    // A registration for the component's own class wins over one for a base, wherever it stands in
    // the list. If it refuses the argument, no base is tried.
    const auto exact = std::find_if(it->second.begin(), it->second.end(), [&](const auto& op) { return op.first == own; });
    if (exact != it->second.end()) {
      if (exact->second(*c, argument) == Call::Made) ++calls;
      continue;
    }
    // The first registration whose type fits settles the matter, even when it refuses the
    // argument; only NotItsType moves on to the next. The result counts calls made, so refusals
    // leave it unchanged.
    for (auto& op : it->second) {
      const Call call = op.second(*c, argument);
      if (call == Call::NotItsType) continue;
      if (call == Call::Made) ++calls;
      break;
    }
  }
  return calls;
}

}  // namespace engine
