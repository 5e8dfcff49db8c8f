#pragma once
// The campfire record's State: nothing burning, burning, burnt out with rewards waiting.
#include <cstdint>

enum class CampfireState : int32_t { Empty = 0, Fire = 1, Finish = 2 };
