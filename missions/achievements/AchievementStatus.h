#pragma once
// The states of an achievement record and of one of its stamps.
#include <cstdint>

enum class AchievementStatus : int32_t { InProgress = 0, RewardAvailable = 1, Completed = 2 };

enum class StampStatus : int32_t { InProgress = 0, StampAvailable = 1, Completed = 2 };
