#pragma once
// The kinds of event a display can point at.
#include <cstdint>

enum class GameEventType : int32_t { SeasonPass = 0, TokenEvent = 1, MergeEvent = 2 };
