#pragma once
// The food market's waypoints in walking order: the tour past the stations and the way out.
#include <array>
#include <string_view>

enum class MovePath : int {
  MovePath_001, MovePath_002, MovePath_003, MovePath_004, MovePath_005, MovePath_006, MovePath_007, MovePath_008,
  MovePath_009, MovePath_010, MovePath_011, MovePath_012, MovePath_013, MovePath_014, MovePath_015, MovePath_016,
  MovePath_017,
};
inline constexpr int kMovePathCount = 17;

enum class ExitPath : int {
  Exit_001, Exit_002, Exit_003, Exit_004, Exit_005, Exit_006, Exit_007, Exit_008, Exit_009, Exit_010, Exit_011,
  Exit_012, Exit_013,
};
inline constexpr int kExitPathCount = 13;

// The waypoint at which each station stands, by the station object's name.
inline constexpr std::array<std::pair<std::string_view, MovePath>, 7> kCookwareWaypoints{{
    {"Cauldron Mission", MovePath::MovePath_003},
    {"FishGrill Mission", MovePath::MovePath_004},
    {"BrickOven Mission", MovePath::MovePath_005},
    {"Kalguksu Mission", MovePath::MovePath_007},
    {"Millstone Mission", MovePath::MovePath_008},
    {"Mortar Mission", MovePath::MovePath_010},
    {"Griddle Mission", MovePath::MovePath_017},
}};
