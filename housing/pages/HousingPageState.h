/*
 * Gives the layout page states and their conversion to and from the names kept in the page rows.
 */
#pragma once
// The states of a layout page, stored in its row by name.
#include <optional>
#include <string>
#include <string_view>

enum class HousingPageState : int { Selected = 0, Saved = 1, NeedPurchase = 2, LevelLocked = 3 };

inline std::string HousingPageStateName(HousingPageState state) {
  switch (state) {
    case HousingPageState::Selected: return "Selected";
    case HousingPageState::Saved: return "Saved";
    case HousingPageState::NeedPurchase: return "NeedPurchase";
    case HousingPageState::LevelLocked: return "LevelLocked";
  }
  return {};
}

inline std::optional<HousingPageState> ParseHousingPageState(std::string_view name) {
  // Compares against HousingPageStateName, so both directions share one spelling. A new state
  // needs an entry in this list as well as in the switch, or its stored name reads back as
  // nullopt.
  for (HousingPageState s : {HousingPageState::Selected, HousingPageState::Saved, HousingPageState::NeedPurchase,
                             HousingPageState::LevelLocked})
    if (HousingPageStateName(s) == name) return s;
  return std::nullopt;
}
