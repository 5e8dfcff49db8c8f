/*
 * Lists the item lines and gives each a text name that EnumUtility can look up.
 */
#pragma once
// The merge item lines. Tied to MergeItemType only by name ("Coin" of "Coin_03"), never by value.
#include <array>
#include <string_view>
#include <utility>

#include "core/utils/EnumUtility.h"

// Each member needs a matching pair in the table below, with the same name and value.
enum class MergeItemCategory : int {
  None = 0,
  Brown = 1,
  Green = 2,
  Red = 3,
  Yellow = 4,
  Coin = 5,
  Diamond = 6,
  FishCoin = 7,
  Energy = 8,
  Santa = 9,
  Snow = 10,
  Cookie = 11,
  Leaf = 12,
};

template <>
struct Murkhollow::Utils::EnumNames<MergeItemCategory> {
  // The size covers None plus twelve lines; adding a line means raising it along with the new
  // pair.
  static constexpr std::array<std::pair<std::string_view, int>, 13> values{{
      {"None", 0},
      {"Brown", 1},
      {"Green", 2},
      {"Red", 3},
      {"Yellow", 4},
      {"Coin", 5},
      {"Diamond", 6},
      {"FishCoin", 7},
      {"Energy", 8},
      {"Santa", 9},
      {"Snow", 10},
      {"Cookie", 11},
      {"Leaf", 12},
  }};
};

inline constexpr std::string_view MergeItemCategoryName(MergeItemCategory c) { return Murkhollow::Utils::EnumUtility::MemberName(c); }

