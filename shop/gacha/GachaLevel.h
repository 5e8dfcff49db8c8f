#pragma once
// The player's furniture gacha level, as the gacha popups and the furniture offers read it.
#include <cstdint>

namespace gacha {

// The level of the player's record; 1 before the records load.
int32_t GachaLevel();

}  // namespace gacha
