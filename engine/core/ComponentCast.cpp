#include "engine/core/ComponentCast.h"

namespace engine::detail {

void CastMemo::Add(const std::type_info* type, std::ptrdiff_t offset) {
  // Kept at most half full, so a miss ends at an empty slot soon.
  if ((used_ + 1) * 2 > slots_.size()) {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(old.empty() ? 16 : old.size() * 2, Slot{});
    used_ = 0;
    for (const Slot& s : old)
      if (s.type) Put(s.type, s.offset);
  }
  Put(type, offset);
}

void CastMemo::Put(const std::type_info* type, std::ptrdiff_t offset) {
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = Hash(type) & mask;; i = (i + 1) & mask) {
    if (slots_[i].type == type) {
      slots_[i].offset = offset;
      return;
    }
    if (!slots_[i].type) {
      slots_[i] = {type, offset};
      ++used_;
      return;
    }
  }
}

}  // namespace engine::detail
