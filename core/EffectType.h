/*
 * Numbers the effect kinds, maps each number to its name and tells screen kinds from world kinds.
 */
#pragma once
// The particle effect kinds; the name of a kind is its template's name.
#include <array>
#include <string_view>
#include <utility>

#include "core/utils/EnumUtility.h"

enum class EffectType : int {
  Leaf = 0,
  Dust = 1,
  DisappearDust = 2,
  SpineDust = 3,
  SoftDust = 4,
  LoveExplosion = 5,
  StarBurst = 6,
  Sole = 7,
  Warning = 8,
  StarBurstUI = 9,
  LevelupCylinder = 10,
};

template <>
struct Murkhollow::Utils::EnumNames<EffectType> {
  // Must hold the same numbers as the enum. A new kind needs a row here and a larger array size,
  // or its name comes back empty.
  static constexpr std::array<std::pair<std::string_view, int>, 11> values{{
      {"Leaf", 0},
      {"Dust", 1},
      {"DisappearDust", 2},
      {"SpineDust", 3},
      {"SoftDust", 4},
      {"LoveExplosion", 5},
      {"StarBurst", 6},
      {"Sole", 7},
      {"Warning", 8},
      {"StarBurstUI", 9},
      {"LevelupCylinder", 10},
  }};
};

inline constexpr std::string_view EffectTypeName(EffectType e) {
  for (const auto& entry : Murkhollow::Utils::EnumNames<EffectType>::values)
    if (entry.second == static_cast<int>(e)) return entry.first;
  // A value without a row gives an empty name, which leaves a template path ending in its folder.
  return {};
}

// Screen-space kinds (UI particles under "UIEffect Parent").
inline constexpr bool IsScreenEffect(EffectType e) {
  // Must name the same kinds as EffectManager::ScreenList. A range test would not do, as
  // LevelupCylinder (10) is a world kind numbered after the screen kinds.
  return e == EffectType::Sole || e == EffectType::Warning || e == EffectType::StarBurstUI;
}
