#pragma once
// The trouble-making guest kinds; each name is its template's name and its CharacterName.
#include <array>
#include <string_view>
#include <utility>

#include "core/utils/EnumUtility.h"

enum class EnemyType : int {
  Enemy_001 = 0,
  Enemy_002 = 1,
};

template <>
struct Murkhollow::Utils::EnumNames<EnemyType> {
  static constexpr std::array<std::pair<std::string_view, int>, 2> values{{
      {"Enemy_001", 0},
      {"Enemy_002", 1},
  }};
};

// The enumerator name of t; empty for a value outside the list.
inline constexpr std::string_view EnemyTypeName(EnemyType t) {
  for (const auto& entry : Murkhollow::Utils::EnumNames<EnemyType>::values)
    if (entry.second == static_cast<int>(t)) return entry.first;
  return {};
}
