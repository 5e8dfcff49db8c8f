#pragma once
// The resident kinds; each name is the code name of a resident row and of its template.
#include <array>
#include <string_view>
#include <utility>

#include "core/utils/EnumUtility.h"

enum class ResidentType : int {
  Resident_001 = 0,
  Resident_002 = 1,
  Resident_003 = 2,
  Resident_004 = 3,
  Resident_005 = 4,
  Resident_006 = 5,
  Resident_007 = 6,
  Resident_008 = 7,
  Resident_201 = 8,
};

template <>
struct Murkhollow::Utils::EnumNames<ResidentType> {
  static constexpr std::array<std::pair<std::string_view, int>, 9> values{{
      {"Resident_001", 0},
      {"Resident_002", 1},
      {"Resident_003", 2},
      {"Resident_004", 3},
      {"Resident_005", 4},
      {"Resident_006", 5},
      {"Resident_007", 6},
      {"Resident_008", 7},
      {"Resident_201", 8},
  }};
};

// The enumerator name of t; empty for a value outside the list.
inline constexpr std::string_view ResidentTypeName(ResidentType t) {
  for (const auto& entry : Murkhollow::Utils::EnumNames<ResidentType>::values)
    if (entry.second == static_cast<int>(t)) return entry.first;
  return {};
}
