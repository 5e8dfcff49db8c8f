#pragma once
// ComponentCast<T>(c): dynamic_cast<T*>(c) for components, remembered by the component's class.
// A dynamic_cast walks the class's bases comparing type names, every time; but whether a class
// is a T, and where its T part lies, is the same for every object of that class. Each T keeps
// what the casts of each class came to, so a class is cast once and then looked up. Casts are made
// on the main thread, as scene objects are used.
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

namespace detail {

// What the cast to one type came to, by the dynamic type of the component cast.
class CastMemo {
 public:
  static constexpr std::ptrdiff_t kNotOne = PTRDIFF_MIN;

  // The offset of the target part from the component part, kNotOne, or null when not cast yet.
  const std::ptrdiff_t* Find(const std::type_info* type) const {
    if (slots_.empty()) return nullptr;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = Hash(type) & mask;; i = (i + 1) & mask) {
      if (slots_[i].type == type) return &slots_[i].offset;
      if (!slots_[i].type) return nullptr;
    }
  }
  void Add(const std::type_info* type, std::ptrdiff_t offset);

 private:
  struct Slot {
    const std::type_info* type = nullptr;
    std::ptrdiff_t offset = 0;
  };
  static std::size_t Hash(const std::type_info* type) {
    return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(type) >> 4) * 0x9E3779B97F4A7C15ull >> 20);
  }
  void Put(const std::type_info* type, std::ptrdiff_t offset);

  std::vector<Slot> slots_;
  std::size_t used_ = 0;
};

}  // namespace detail

template <class T>
T* ComponentCast(Component* c) {
  if (!c) return nullptr;
  static detail::CastMemo memo;
  const std::type_info* type = &typeid(*c);
  const auto at = reinterpret_cast<std::uintptr_t>(c);
  if (const std::ptrdiff_t* offset = memo.Find(type))
    return *offset == detail::CastMemo::kNotOne ? nullptr : reinterpret_cast<T*>(at + static_cast<std::uintptr_t>(*offset));
  T* t = dynamic_cast<T*>(c);
  memo.Add(type, t ? static_cast<std::ptrdiff_t>(reinterpret_cast<std::uintptr_t>(t) - at) : detail::CastMemo::kNotOne);
  return t;
}

template <class T>
const T* ComponentCast(const Component* c) {
  return ComponentCast<T>(const_cast<Component*>(c));
}

}  // namespace engine
