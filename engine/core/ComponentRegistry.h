#pragma once
// Component types by name, with their editor-set fields (the same field lists as JSON rows), and
// operations that can be called by name on every component of an object. Types are registered
// explicitly at start-up from fixed tables (no static-initialisation tricks).
#include <any>
#include <functional>
#include <memory>
#include <source_location>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/json/Json.h"

namespace engine {

class ComponentRegistry {
 public:
  struct Entry {
    std::string name;
    std::type_index type;
    std::function<std::unique_ptr<Component>()> make;
    std::function<void(Component&, json::In)> readFields;
    std::function<void(const Component&, json::Out&)> writeFields;
    // Where the type was registered ("file:line"): the same registration run again (a second
    // start-up in one process) replaces the entry; another one under the same name is refused.
    std::string origin;
  };

  // A name registered a second time from another place (or for another type) is refused: the first
  // stays, and one error line names the type name and both places.
  template <class T>
  static void Register(std::string name, std::source_location where = std::source_location::current()) {
    Entry e{std::move(name), std::type_index(typeid(T)), [] { return Component::Make<T>(); }, {}, {}, Origin(where)};
    if constexpr (json::detail::HasVisit<T>) {
      e.readFields = [](Component& c, json::In in) { json::ReadObject(in, static_cast<T&>(c)); };
      e.writeFields = [](const Component& c, json::Out& out) { json::WriteObject(out, static_cast<const T&>(c)); };
    }
    Add(std::move(e));
  }
  static const Entry* Find(std::string_view name);
  static const Entry* Find(std::type_index type);
  static bool IsRegistered(std::string_view name) { return Find(name) != nullptr; }

  // Operations by name; registering the same operation of the same type again replaces it. A
  // component runs one registration of an operation: its own type's, else the first registered for
  // a base it derives from (a base's registration of a virtual operation already reaches the
  // override, so a component registered under both is not called twice).
  // A call runs an operation only with the argument it takes: the argument's exact type (packed
  // arguments as their std::tuple), or nothing (an empty argument or an empty tuple) for an
  // operation without one; a text literal or view is taken as a std::string. Any other argument
  // calls nothing and is not counted: one error line names the operation, the object, the component
  // and the expected and sent types.
  // What one registration did with a component.
  enum class Call { NotItsType, Refused, Made };
  template <class T>
  static void RegisterOperation(std::string operation, void (T::*method)()) {
    std::string name = operation;
    AddOperation(std::move(operation), std::type_index(typeid(T)),
                 [method, name](Component& c, const std::any& arg) -> Call {
                   auto* t = ComponentCast<T>(&c);
                   if (!t) return Call::NotItsType;
                   if (arg.has_value() && arg.type() != typeid(std::tuple<>)) {
                     ReportMismatch(name, c, nullptr, arg);
                     return Call::Refused;
                   }
                   (t->*method)();
                   return Call::Made;
                 });
  }
  template <class T, class A>
  static void RegisterOperation(std::string operation, void (T::*method)(A)) {
    using Arg = std::decay_t<A>;
    std::string name = operation;
    AddOperation(std::move(operation), std::type_index(typeid(T)),
                 [method, name](Component& c, const std::any& arg) -> Call {
                   auto* t = ComponentCast<T>(&c);
                   if (!t) return Call::NotItsType;
                   if (const Arg* a = std::any_cast<Arg>(&arg)) {
                     (t->*method)(*a);
                     return Call::Made;
                   }
                   if constexpr (std::is_same_v<Arg, std::string>) {
                     if (const char* const* p = std::any_cast<const char*>(&arg)) {
                       (t->*method)(std::string(*p ? *p : ""));
                       return Call::Made;
                     }
                     if (const std::string_view* v = std::any_cast<std::string_view>(&arg)) {
                       (t->*method)(std::string(*v));
                       return Call::Made;
                     }
                   }
                   ReportMismatch(name, c, &typeid(Arg), arg);
                   return Call::Refused;
                 });
  }
  static int Send(GameObject& target, std::string_view operation, const std::any& argument);

  // Refused registrations and mismatched calls write their error line and then tell this
  // observer (tests fail on them); returns the observer it replaces.
  using FaultObserver = std::function<void(const std::string& line)>;
  static FaultObserver SetFaultObserver(FaultObserver observer);
  // A type's readable name ("std::tuple<std::string, int>").
  static std::string TypeName(const std::type_info& type);

 private:
  static void Add(Entry e);
  static void AddOperation(std::string operation, std::type_index type,
                           std::function<Call(Component&, const std::any&)> fn);
  static std::string Origin(const std::source_location& where);
  // expected is null for an operation that takes no argument.
  static void ReportMismatch(const std::string& operation, const Component& c, const std::type_info* expected,
                             const std::any& sent);
};

}  // namespace engine
