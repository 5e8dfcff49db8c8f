#pragma once
// The seven station kinds; a station's static code name is its kind's name.
#include <array>
#include <optional>
#include <string_view>
#include <utility>

enum class CookwareType : int {
  Cookware_Cauldron = 0,
  Cookware_FishGrill = 1,
  Cookware_BrickOven = 2,
  Cookware_Kalguksu = 3,
  Cookware_Millstone = 4,
  Cookware_Mortar = 5,
  Cookware_Griddle = 6,
};

inline constexpr std::array<std::pair<std::string_view, CookwareType>, 7> kCookwareTypeNames{{
    {"Cookware_Cauldron", CookwareType::Cookware_Cauldron},
    {"Cookware_FishGrill", CookwareType::Cookware_FishGrill},
    {"Cookware_BrickOven", CookwareType::Cookware_BrickOven},
    {"Cookware_Kalguksu", CookwareType::Cookware_Kalguksu},
    {"Cookware_Millstone", CookwareType::Cookware_Millstone},
    {"Cookware_Mortar", CookwareType::Cookware_Mortar},
    {"Cookware_Griddle", CookwareType::Cookware_Griddle},
}};

// The kind a station code name names exactly; none for any other text.
constexpr std::optional<CookwareType> ParseCookwareType(std::string_view codeName) {
  for (const auto& [name, type] : kCookwareTypeNames)
    if (name == codeName) return type;
  return std::nullopt;
}
