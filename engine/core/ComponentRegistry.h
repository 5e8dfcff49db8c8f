#pragma once
// Component types by name, with their editor-set fields (the same field lists as JSON rows), and
// operations that can be called by name on every component of an object. Types are registered
// explicitly at start-up from fixed tables (no static-initialisation tricks).
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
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
  };

  template <class T>
  static void Register(std::string name) {
    Entry e{std::move(name), std::type_index(typeid(T)), [] { return std::make_unique<T>(); }, {}, {}};
    if constexpr (json::detail::HasVisit<T>) {
      e.readFields = [](Component& c, json::In in) { json::ReadObject(in, static_cast<T&>(c)); };
      e.writeFields = [](const Component& c, json::Out& out) { json::WriteObject(out, static_cast<const T&>(c)); };
    }
    Add(std::move(e));
  }
  static const Entry* Find(std::string_view name);
  static const Entry* Find(std::type_index type);
  static bool IsRegistered(std::string_view name) { return Find(name) != nullptr; }

  // Operations by name; registering the same operation of the same type again replaces it.
  template <class T>
  static void RegisterOperation(std::string operation, void (T::*method)()) {
    AddOperation(std::move(operation), std::type_index(typeid(T)), [method](Component& c, const std::any&) -> bool {
      auto* t = dynamic_cast<T*>(&c);
      if (!t) return false;
      (t->*method)();
      return true;
    });
  }
  template <class T, class A>
  static void RegisterOperation(std::string operation, void (T::*method)(A)) {
    using Arg = std::decay_t<A>;
    AddOperation(std::move(operation), std::type_index(typeid(T)), [method](Component& c, const std::any& arg) -> bool {
      auto* t = dynamic_cast<T*>(&c);
      if (!t) return false;
      if (const Arg* a = std::any_cast<Arg>(&arg)) (t->*method)(*a);
      else if constexpr (std::is_same_v<Arg, std::string>) {
        // A text literal or view passed as the argument is a text.
        if (const char* const* p = std::any_cast<const char*>(&arg)) (t->*method)(std::string(*p ? *p : ""));
        else if (const std::string_view* v = std::any_cast<std::string_view>(&arg)) (t->*method)(std::string(*v));
        else (t->*method)(Arg{});
      } else (t->*method)(Arg{});
      return true;
    });
  }
  static int Send(GameObject& target, std::string_view operation, const std::any& argument);

 private:
  static void Add(Entry e);
  static void AddOperation(std::string operation, std::type_index type,
                           std::function<bool(Component&, const std::any&)> fn);
};

}  // namespace engine
