#pragma once
// Moves the opening lessons share beside the common blocks: the food market keeper beside the
// player, and the restores that put a currency or a station back by its key.
#include <string_view>

#include "engine/math/Vector.h"

namespace opening_moves {

// The keeper 3.5 to the left of and 1.5 above the player; facing the player.
void PlaceKeeper();
// The keeper plays name (looping or once).
void KeeperAnimation(std::string_view name, bool loop);
// The inventory row with code name gets value "0" (nothing when it is missing); not saved.
void ZeroInventoryRow(std::string_view codeName);
// The station row with code name gets level 1 (nothing when it is missing); not saved.
void ResetStationLevel(std::string_view codeName);
// The player's Level becomes 1 and the Player record is saved locally.
void ResetPlayerLevel();
// Furniture and placements back at their defaults, nothing placed, the owned-furniture count 0 and
// the player's furniture draws 0 (the Player record saved).
void ResetFurniture();
// The pair stops and stands at a and b, without turning.
void PlacePair(engine::Vector3 a, engine::Vector3 b);

}  // namespace opening_moves
