/*
 * Pairs each plot cell state with the text of its enumerator, as views on string literals that
 * stay valid for the whole run.
 */
#pragma once
// The state a resident-plot cell shows, named like its panel.
#include <string_view>

enum class ResidentHousingBoxState : int { Purchasable = 0, PlacedEmpty = 1, NotPlacedEmpty = 2, Residing = 3 };

inline constexpr std::string_view ResidentHousingBoxStateName(ResidentHousingBoxState state) {
  switch (state) {
    case ResidentHousingBoxState::Purchasable: return "Purchasable";
    case ResidentHousingBoxState::PlacedEmpty: return "PlacedEmpty";
    case ResidentHousingBoxState::NotPlacedEmpty: return "NotPlacedEmpty";
    case ResidentHousingBoxState::Residing: return "Residing";
  }
  // Reached only by a value cast from outside the enumerators.
  return {};
}
