#pragma once
// The kinds of the reward reveal: what is revealed, granted with which cause, and what its buttons
// do. The costume kinds open a wardrobe; every other kind a mail box.
#include <array>
#include <string_view>
#include <utility>

#include "core/utils/EnumUtility.h"

enum class GachaType : int {
  None = 0,
  Gacha = 1,
  Shop_Furniture = 2,
  Shop_Customize = 3,
  AdvertisingBalloon = 4,
  Tutorial = 5,
  Travel = 6,
  Customize = 7,
  Furniture = 8,
  House = 9,
  Landmark = 10,
  Salesman_Furniture = 11,
  Salesman_Customize = 12,
  Salesman_Item = 13,
  Campfire = 14,
};

template <>
struct Murkhollow::Utils::EnumNames<GachaType> {
  static constexpr std::array<std::pair<std::string_view, int>, 15> values{{
      {"None", 0},
      {"Gacha", 1},
      {"Shop_Furniture", 2},
      {"Shop_Customize", 3},
      {"AdvertisingBalloon", 4},
      {"Tutorial", 5},
      {"Travel", 6},
      {"Customize", 7},
      {"Furniture", 8},
      {"House", 9},
      {"Landmark", 10},
      {"Salesman_Furniture", 11},
      {"Salesman_Customize", 12},
      {"Salesman_Item", 13},
      {"Campfire", 14},
  }};
};

inline constexpr bool IsCostumeGacha(GachaType t) {
  return t == GachaType::Shop_Customize || t == GachaType::Customize || t == GachaType::Salesman_Customize;
}
