#pragma once
// The player-inventory rows as reward icons show them: a row found by its index as text, and the
// icon of a row's code name.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct Json_Model_PlayerInventory;

namespace rewards {

// The player-inventory index a text holds ("105"); none when the text holds no 32-bit integer.
std::optional<int32_t> InventoryIndex(std::string_view index);
// The player-inventory row of the index the text holds, or null when InventoryIndex reads none or
// no row has it.
std::shared_ptr<Json_Model_PlayerInventory> InventoryRow(std::string_view index);
// The code name of InventoryRow, or empty without one.
std::string InventoryCodeName(std::string_view index);
// The icon sprite of a player-inventory code name: cat jelly, whose row is
// "EventRelease_Currency", shows "CatJelly"; every other code name is its own icon.
std::string InventoryIcon(std::string_view codeName);

}  // namespace rewards
