#pragma once
// The player's level as the screens and rules read it: the player record's Level, or the given
// level while there is no record (before the records load, or without the registry).
#include <cstdint>

int32_t PlayerLevelOr(int32_t withoutRecord);
