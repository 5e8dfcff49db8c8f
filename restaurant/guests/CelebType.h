#pragma once
// The celebrity guest kinds; each name is its template's name.
#include <array>
#include <string_view>
#include <utility>

#include "core/utils/EnumUtility.h"

enum class CelebType : int {
  Celeb_001 = 0,
  Celeb_002 = 1,
  Celeb_003 = 2,
  Celeb_004 = 3,
  Celeb_005 = 4,
  Celeb_006 = 5,
  Celeb_007 = 6,
};

template <>
struct Murkhollow::Utils::EnumNames<CelebType> {
  static constexpr std::array<std::pair<std::string_view, int>, 7> values{{
      {"Celeb_001", 0},
      {"Celeb_002", 1},
      {"Celeb_003", 2},
      {"Celeb_004", 3},
      {"Celeb_005", 4},
      {"Celeb_006", 5},
      {"Celeb_007", 6},
  }};
};

// The enumerator name of t; empty for a value outside the list.
inline constexpr std::string_view CelebTypeName(CelebType t) {
  for (const auto& entry : Murkhollow::Utils::EnumNames<CelebType>::values)
    if (entry.second == static_cast<int>(t)) return entry.first;
  return {};
}
