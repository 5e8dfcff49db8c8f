#pragma once
// The guest kinds; each name is the code name of a guest-kind row and of its template.
#include <array>
#include <string_view>
#include <utility>

#include "core/utils/EnumUtility.h"

enum class PurchaserType : int {
  Purchaser_001 = 0,
  Purchaser_002 = 1,
  Purchaser_003 = 2,
  Purchaser_004 = 3,
  Purchaser_005 = 4,
  Purchaser_006 = 5,
  Purchaser_007 = 6,
  Purchaser_008 = 7,
  Purchaser_009 = 8,
  Purchaser_010 = 9,
};

template <>
struct Murkhollow::Utils::EnumNames<PurchaserType> {
  static constexpr std::array<std::pair<std::string_view, int>, 10> values{{
      {"Purchaser_001", 0},
      {"Purchaser_002", 1},
      {"Purchaser_003", 2},
      {"Purchaser_004", 3},
      {"Purchaser_005", 4},
      {"Purchaser_006", 5},
      {"Purchaser_007", 6},
      {"Purchaser_008", 7},
      {"Purchaser_009", 8},
      {"Purchaser_010", 9},
  }};
};

// The enumerator name of t; empty for a value outside the list.
inline constexpr std::string_view PurchaserTypeName(PurchaserType t) {
  for (const auto& entry : Murkhollow::Utils::EnumNames<PurchaserType>::values)
    if (entry.second == static_cast<int>(t)) return entry.first;
  return {};
}
