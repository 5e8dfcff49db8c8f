#pragma once
// The emotion icons of the bubble over a character; a value's name is its sprite's name in the
// emotion atlas.
#include <array>
#include <string_view>

enum class Emotion : int {
  Hi = 0,
  Interaction_01 = 1,
  Interaction_02 = 2,
  LOL = 3,
  Frown = 4,
  Satisfied = 5,
};

inline constexpr std::array<std::string_view, 6> kEmotionNames = {"Hi", "Interaction_01", "Interaction_02",
                                                                   "LOL", "Frown", "Satisfied"};
inline std::string_view EmotionName(Emotion e) { return kEmotionNames[static_cast<std::size_t>(e)]; }
