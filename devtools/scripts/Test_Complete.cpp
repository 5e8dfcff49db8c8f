/*
 * Turns a record key into a flag name and remembers that flag as set. FlagFor does the translation
 * for ChangeLoadComplete, while Flag expects the full translated name. Flags are only ever set to
 * true here, never cleared.
 */
#include "devtools/scripts/Test_Complete.h"

#include <algorithm>
#include <array>
#include <utility>

#include "devtools/DevServer.h"

namespace {

// Only the short form on the left is a key: "RHMission" finds a flag, "ResidentHouseMission" does
// not.
constexpr std::array<std::pair<std::string_view, std::string_view>, 11> kRenamed{{
    {"RHMission", "ResidentHouseMission"},
    {"CookDecoMission", "CookwareDecoMission"},
    {"InfoUpgrade", "InformationUpgrade"},
    {"S_FurnitureSlot", "ShopFurnitureSlot"},
    {"S_CustomizeSlot", "ShopCustomizeSlot"},
    {"WearingCostume", "CustomizeData"},
    {"PlaceFurniture", "PlacementFurniture"},
    {"Collect_Friend", "FriendEncyc"},
    {"RHFurniture", "ResidentHouseFurniture"},
    {"Cookware_Skin", "CookwareSkin"},
    {"Guest_Celeb", "GuestCeleb"},
}};

// The size must match the number of names: spare elements would be empty strings, and an empty key
// would then match one of them.
constexpr std::array<std::string_view, 22> kPlain{
    "Player",       "PlayerInventory", "SavedTime",   "Resident",   "Furniture",      "Customize",
    "DailyMission", "PlacementArea",   "Tutorial",    "LevelUpBonus", "Cookware",     "Fairy",
    "ProfileImage", "LevelUpMission",  "ResidentSlot", "Delivery",  "PassMission",    "SpecialDeco",
    "Passreward",   "ResidentReward",  "Achievement", "ShopSpecialSale"};

}  // namespace

// Matching is exact and case-sensitive, so "Passreward" works and "PassReward" gives an empty
// result.
std::string Test_Complete::FlagFor(std::string_view key) {
  for (const auto& [shortKey, kind] : kRenamed)
    if (key == shortKey) return "LoadComplete_" + std::string(kind);
  if (std::find(kPlain.begin(), kPlain.end(), key) != kPlain.end()) return "LoadComplete_" + std::string(key);
  return {};
}

void Test_Complete::ChangeLoadComplete(std::string_view key) {
  if (!devtools::IsDevServer()) return;
  const std::string flag = FlagFor(key);
  if (!flag.empty()) _flags[flag] = true;
}

bool Test_Complete::Flag(std::string_view flagName) const {
  // The map's std::less<> comparator lets a string_view be looked up without building a
  // std::string.
  const auto it = _flags.find(flagName);
  return it != _flags.end() && it->second;
}
