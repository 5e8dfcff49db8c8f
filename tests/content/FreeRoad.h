#pragma once
// What a player who pays nothing can have on the way up, from the static tables, and the level-up
// missions such a player cannot meet with it. A mission of level L is met at the levels below L:
//   station + "_Level" or "_Open"   the station and every one before it can be opened with the
//                                   recipe pieces that drop below L, and, of a kind that drops
//                                   only later, with the pieces granted by the opening lesson,
//                                   one attendance cycle and the guide missions;
//   "Owned_Furniture"               no more kinds than the shop sells for coins or fish coins in the
//                                   sets open from the start;
//   "Deploy_Furniture"              no more decoration points than those kinds, placed as often as
//                                   they may be owned, give;
//   "Expansion"                     no more lands than open for free below L (the land lesson's);
//   "Resident_Live"                 no more residents than the free plot holds, from the land lesson;
//   "Resident_Invite"               never: the lesson's invitation is made inside the lesson (whose
//                                   reports count nothing) and takes the one free plot;
//   "Resident_Talk", "Resident_Gift" a resident is there below L;
//   the plain reports of play ("SellFood", "Cookware_Level_Up", "Check_Profile", "Get_Tip",
//   "Visit_NomalGuest") always; any other key has no rule and is a finding itself.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/model/Json_Model_Cookware.h"
#include "data/model/Json_Model_LevelUpMission.h"

class DataManager;

namespace content_check {

struct FreeRoad {
  std::vector<Json_Model_Cookware> stations;  // in the order they open
  // Pieces of each kind (index 1 to 3) a player has without any drop.
  std::array<int32_t, 4> grantedPieces{};
  int32_t ownableFurniture = 0;
  int32_t decoPoints = 0;
  int32_t residentsLevel = 0;  // the level from which residents and land open (the land lesson's)
  int32_t freeLands = 0;       // lands cleared for free from then on
  int32_t freePlots = 0;       // resident plots had for free from then on
};

// The road as the bound tables of data give it.
FreeRoad FreeRoadOf(const DataManager& data);

// One line per mission the road cannot meet: "level L: KEY N: why".
std::vector<std::string> UnmetLevelUpMissions(const std::vector<Json_Model_LevelUpMission>& rows, const FreeRoad& road);

}  // namespace content_check
