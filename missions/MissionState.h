#pragma once
// A daily or weekly mission's state, stored as its number in Json_Client_DailyMission::State.
#include <cstdint>

enum class MissionState : int32_t { Inactive = 0, Running = 1, Complatable = 2, Complete = 3 };
