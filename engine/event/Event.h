#pragma once
// A multicast event: an ordered list of handlers added and removed by identity (owner + operation).
// Removal takes the most recently added equal handler. Raising is safe while handlers add or remove
// handlers: handlers added during a raise wait for the next one; handlers removed are skipped.
#include <cstring>
#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

namespace engine {

// Identity of a handler: its owner and an operation key (a member function or a chosen tag).
struct HandlerKey {
  const void* owner = nullptr;
  const std::type_info* type = nullptr;
  unsigned char bytes[2 * sizeof(void*)] = {};
  bool operator==(const HandlerKey& o) const {
    return owner == o.owner && (type == o.type || (type && o.type && *type == *o.type)) &&
           std::memcmp(bytes, o.bytes, sizeof bytes) == 0;
  }
  template <class M>
  static HandlerKey Of(const void* owner, M method) {
    static_assert(sizeof(M) <= sizeof(HandlerKey::bytes));
    HandlerKey k;
    k.owner = owner;
    k.type = &typeid(M);
    std::memcpy(k.bytes, &method, sizeof(M));
    return k;
  }
  static HandlerKey Tag(const void* owner, const void* tag) { return Of(owner, tag); }
};

template <class... Args>
class Event {
 public:
  template <class C>
  void Add(C* owner, void (C::*method)(Args...)) {
    Push(HandlerKey::Of(owner, method), [owner, method](Args... a) { (owner->*method)(a...); });
  }
  template <class C>
  void Remove(C* owner, void (C::*method)(Args...)) {
    Erase(HandlerKey::Of(owner, method));
  }
  // A handler identified by its owner and a tag of the caller's choosing.
  void Add(const void* owner, const void* tag, std::function<void(Args...)> fn) {
    Push(HandlerKey::Tag(owner, tag), std::move(fn));
  }
  void Remove(const void* owner, const void* tag) { Erase(HandlerKey::Tag(owner, tag)); }
  // A handler identified by its owner alone.
  void Add(const void* owner, std::function<void(Args...)> fn) { Add(owner, nullptr, std::move(fn)); }
  void Remove(const void* owner) { Remove(owner, nullptr); }
  void RemoveAllOf(const void* owner) {
    for (auto& e : entries_)
      if (e->key.owner == owner) e->removed = true;
    Compact();
  }

  bool HasHandlers() const { return !entries_.empty(); }
  std::size_t Count() const { return entries_.size(); }
  void Clear() {
    for (auto& e : entries_) e->removed = true;
    entries_.clear();
  }

  // Calls every handler present when the raise began, in order, skipping ones removed meanwhile.
  void Invoke(Args... args) {
    if (entries_.empty()) return;
    auto snapshot = entries_;
    for (auto& e : snapshot)
      if (!e->removed) e->fn(args...);
  }
  void operator()(Args... args) { Invoke(args...); }

 private:
  struct Entry {
    HandlerKey key;
    std::function<void(Args...)> fn;
    bool removed = false;
  };
  void Push(HandlerKey key, std::function<void(Args...)> fn) {
    entries_.push_back(std::make_shared<Entry>(Entry{key, std::move(fn), false}));
  }
  void Erase(const HandlerKey& key) {
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
      if ((*it)->key == key) {
        (*it)->removed = true;
        entries_.erase(std::next(it).base());
        return;
      }
    }
  }
  void Compact() {
    std::erase_if(entries_, [](const auto& e) { return e->removed; });
  }
  std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace engine
