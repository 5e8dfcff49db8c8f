#pragma once
// The player-inventory rows as reward icons show them: a row found by its index as text, and the
// icon of a row's code name.
#include <string>
#include <string_view>

namespace rewards {

// The code name of the player-inventory row whose Index the text holds ("105"), or empty when the
// text holds no 32-bit integer or no row has it.
std::string InventoryCodeName(std::string_view index);
// The icon sprite of a player-inventory code name: cat jelly, whose row is
// "EventRelease_Currency", shows "CatJelly"; every other code name is its own icon.
std::string InventoryIcon(std::string_view codeName);

}  // namespace rewards
