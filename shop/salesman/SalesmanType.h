#pragma once
// The travelling salesman kinds; each name is its template's name and its CharacterName.
#include <array>
#include <string_view>
#include <utility>

#include "core/utils/EnumUtility.h"

enum class SalesmanType : int {
  Salesman_001 = 0,
  Salesman_002 = 1,
  Salesman_003 = 2,
  Salesman_004 = 3,
};

template <>
struct Murkhollow::Utils::EnumNames<SalesmanType> {
  static constexpr std::array<std::pair<std::string_view, int>, 4> values{{
      {"Salesman_001", 0},
      {"Salesman_002", 1},
      {"Salesman_003", 2},
      {"Salesman_004", 3},
  }};
};

// The enumerator name of t; empty for a value outside the list.
inline constexpr std::string_view SalesmanTypeName(SalesmanType t) {
  for (const auto& entry : Murkhollow::Utils::EnumNames<SalesmanType>::values)
    if (entry.second == static_cast<int>(t)) return entry.first;
  return {};
}
