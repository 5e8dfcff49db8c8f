#pragma once
// Where the clearing of a bought town land stands.
enum class PlacementAreaState : int {
  Disabled = 0,     // no clearing under way
  Running = 1,      // the woodsman works
  Complatable = 2,  // done, waiting for the player's tap
};
