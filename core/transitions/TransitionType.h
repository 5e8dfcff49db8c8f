/*
 * Ties the transition types to their texts in both directions: EnumUtility::Parse reads the table
 * to turn a name into a type, and TransitionTypeName reads it to turn a type into a name.
 */
#pragma once
// The four screen transitions and the ink patterns.
#include <array>
#include <string_view>
#include <utility>

#include "core/utils/EnumUtility.h"

enum class TransitionType : int { FadeInAndOut = 0, ShrinkingCircle = 1, Ink = 2, Curtain = 3 };

// The values do not follow the pattern numbers: Pattern_38 is 6 and Pattern_34 is 7.
enum class InkSprite : int {
  Pattern_14 = 0,
  Pattern_17 = 1,
  Pattern_25 = 2,
  Pattern_26 = 3,
  Pattern_27 = 4,
  Pattern_36 = 5,
  Pattern_38 = 6,
  Pattern_34 = 7,
  Pattern_40 = 8,
  Pattern_45 = 9,
  Pattern_49 = 10,
  Pattern_50 = 11,
  Remodeling = 12,
};

template <>
struct Murkhollow::Utils::EnumNames<TransitionType> {
  // Keep in step with TransitionType; a type without a row cannot be parsed by name.
  static constexpr std::array<std::pair<std::string_view, int>, 4> values{{
      {"FadeInAndOut", 0},
      {"ShrinkingCircle", 1},
      {"Ink", 2},
      {"Curtain", 3},
  }};
};

// The enumerator name of the type ("Ink").
inline constexpr std::string_view TransitionTypeName(TransitionType t) {
  for (const auto& entry : Murkhollow::Utils::EnumNames<TransitionType>::values)
    if (entry.second == static_cast<int>(t)) return entry.first;
  return {};
}
