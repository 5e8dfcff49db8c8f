/*
 * Ties sound values to the clip names from which resource paths are built. SoundName scans the
 * EnumNames table for the value and returns the name beside it; ResourceManager::GetAudioClip puts
 * that name behind the folder and falls back to the number when the name is empty. The enumeration
 * and the table are written out separately and must agree.
 */
#pragma once
// Sound clips: the six music tracks, then the effects. A value's name is its clip's file name
// (music under "Sounds/BGM/", effects under "Sounds/SFX/").
#include <array>
#include <string_view>
#include <utility>

#include "core/utils/EnumUtility.h"

// A new sound needs a value here, a row in the table below and a larger array size there.
enum class Sound : int {
  Main = 0,
  Customize = 1,
  Shop = 2,
  Merge = 3,
  Fever = 4,
  Event_Halloween = 5,
  // effects
  Effect_Attack_Enemy = 6,
  Effect_Balloon = 7,
  Effect_Balloon_Break = 8,
  Effect_BoxOpen = 9,
  Effect_Broken = 10,
  Effect_Bus = 11,
  Effect_Button = 12,
  Effect_CoinGet = 13,
  Effect_Complete = 14,
  Effect_Complete002 = 15,
  Effect_Exp = 16,
  Effect_Exp_1 = 17,
  Effect_Expansion = 18,
  Effect_FoodSuccess = 19,
  Effect_FurnitureBreak = 20,
  Effect_FurnitureClear001 = 21,
  Effect_HousingDelete = 22,
  Effect_HousingDeploy = 23,
  Effect_ItemGet = 24,
  Effect_LevelUp = 25,
  Effect_Paper = 26,
  Effect_Remodel_Loading = 27,
  Effect_ResidentAreaDeploy = 28,
  Effect_Shop = 29,
  Effect_Stamp = 30,
  Effect_Tada = 31,
  Effect_Text = 32,
  Effect_Halloween_Ghost = 33,
};

template <>
struct Murkhollow::Utils::EnumNames<Sound> {
  // The 34 rows cover the values 0 to 33. A size larger than the number of rows would compile and
  // leave trailing pairs with an empty name and value 0.
  static constexpr std::array<std::pair<std::string_view, int>, 34> values{{
      {"Main", 0},
      {"Customize", 1},
      {"Shop", 2},
      {"Merge", 3},
      {"Fever", 4},
      {"Event_Halloween", 5},
      {"Effect_Attack_Enemy", 6},
      {"Effect_Balloon", 7},
      {"Effect_Balloon_Break", 8},
      {"Effect_BoxOpen", 9},
      {"Effect_Broken", 10},
      {"Effect_Bus", 11},
      {"Effect_Button", 12},
      {"Effect_CoinGet", 13},
      {"Effect_Complete", 14},
      {"Effect_Complete002", 15},
      {"Effect_Exp", 16},
      {"Effect_Exp_1", 17},
      {"Effect_Expansion", 18},
      {"Effect_FoodSuccess", 19},
      {"Effect_FurnitureBreak", 20},
      {"Effect_FurnitureClear001", 21},
      {"Effect_HousingDelete", 22},
      {"Effect_HousingDeploy", 23},
      {"Effect_ItemGet", 24},
      {"Effect_LevelUp", 25},
      {"Effect_Paper", 26},
      {"Effect_Remodel_Loading", 27},
      {"Effect_ResidentAreaDeploy", 28},
      {"Effect_Shop", 29},
      {"Effect_Stamp", 30},
      {"Effect_Tada", 31},
      {"Effect_Text", 32},
      {"Effect_Halloween_Ghost", 33},
  }};
};

// The clip name of s; empty for a value outside the list.
inline constexpr std::string_view SoundName(Sound s) {
  // Effect_Button is 12, so the scan stops at the thirteenth row; 34 matches none and ends in the
  // empty view. The names are string literals, so a returned view stays valid.
  for (const auto& entry : Murkhollow::Utils::EnumNames<Sound>::values)
    if (entry.second == static_cast<int>(s)) return entry.first;
  return {};
}
