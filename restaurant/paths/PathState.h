#pragma once
// Where a guest's path finder stands: on the tour, at an eating spot, on a ride, or leaving.
enum class PathState : int { MovePath, EatSpot, Playground, ExitPath };
