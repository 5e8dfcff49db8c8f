#pragma once
// The board kinds, and the slot states a board row saves by member name.
#include <array>
#include <string_view>
#include <utility>

#include "core/utils/EnumUtility.h"

enum class MergeBoardType : int {
  Normal = 0,
  Event = 1,
};

enum class MergeSlotState : int {
  Empty = 0,
  Owned = 1,
  Packed = 2,
};

template <>
struct Murkhollow::Utils::EnumNames<MergeSlotState> {
  static constexpr std::array<std::pair<std::string_view, int>, 3> values{{
      {"Empty", 0},
      {"Owned", 1},
      {"Packed", 2},
  }};
};

inline constexpr std::string_view MergeSlotStateName(MergeSlotState s) { return Murkhollow::Utils::EnumUtility::MemberName(s); }

