/*
 * Totals the recipe pieces, furniture kinds and decoration points a player gets without paying,
 * then holds level-up missions against them. FreeRoadOf fills a FreeRoad from the tables;
 * UnmetLevelUpMissions reads it and picks a rule by the mission's key, leaving station keys to
 * StationWhy, which adds up piece costs and asks DropsBelow about pouches. An empty reason means
 * the mission can be met; any other becomes a line of the result. FreeRoadOf does not set the
 * resident level, lands or plots, so they stay zero unless the caller sets them before judging
 * missions.
 */
#include "content/FreeRoad.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>

#include "core/rewards/RewardList.h"
#include "data/DataManager.h"
#include "engine/text/Split.h"
#include "restaurant/payment/Tip_Pocket.h"
#include "state/MoneyType.h"

namespace content_check {
namespace {

// The piece kind (1 to 3) of an inventory index ("400" to "402"), or 0.
int PieceKind(const std::string& inventoryIndex) {
  if (inventoryIndex == "400") return 1;
  if (inventoryIndex == "401") return 2;
  if (inventoryIndex == "402") return 3;
  return 0;
}

// Adds to what is there, so several tables can be summed into one array. A reward "401" with the
// value "5" adds 5 to pieces[2]; rewards that are no pieces have kind 0 and are skipped.
void AddPieces(std::array<int32_t, 4>& pieces, const std::string& rewardText) {
  for (const std::string& entry : rewards::SplitEntries(rewardText))
    for (const RewardData& reward : rewards::ParseEntry(entry))
      if (const int kind = PieceKind(reward.rewardId))
        pieces[static_cast<std::size_t>(kind)] += std::atoi(reward.rewardValue.c_str());
}

// Whether a piece kind drops from pouches at some level below the given one.
bool DropsBelow(int kind, int32_t level) {
  static const char* const kNames[] = {"", "RecipePiece_01", "RecipePiece_02", "RecipePiece_03"};
  // The given level itself is left out, because its mission must be met before it is reached. For
  // level 1 the loop does not run and nothing drops.
  for (int32_t l = 1; l < level; ++l) {
    const std::vector<std::string> open = Tip_Pocket::OpenRecipePieces(l);
    if (std::find(open.begin(), open.end(), kNames[kind]) != open.end()) return true;
  }
  return false;
}

const std::set<std::string>& PlayReports() {
  static const std::set<std::string> kKeys = {"SellFood", "Cookware_Level_Up", "Check_Profile", "Get_Tip", "Visit_NomalGuest"};
  return kKeys;
}

// Why the station's mission cannot be met below the level, or empty when it can.
std::string StationWhy(const FreeRoad& road, const std::string& station, int32_t level) {
  std::array<int32_t, 4> needed{};
  bool found = false;
  // The costs are added before the name is compared, so the station's own cost is included. If the
  // first two stations take 2 and 3 of a kind, the second needs 5. The sum is right only while the
  // rows stay in opening order.
  for (const Json_Model_Cookware& row : road.stations) {
    needed[1] += row.RecipeItem_01;
    needed[2] += row.RecipeItem_02;
    needed[3] += row.RecipeItem_03;
    if (row.CodeName == station) {
      found = true;
      break;
    }
  }
  if (!found) return "no such station";
  for (int kind = 1; kind <= 3; ++kind) {
    // A kind that drops below the level is never short, however many are needed, since pouches can
    // be opened again and again.
    if (needed[kind] == 0 || DropsBelow(kind, level)) continue;
    const int32_t had = road.grantedPieces[static_cast<std::size_t>(kind)];
    if (needed[kind] > had)
      return fmt::format("opening it and the stations before it takes {} RecipePiece_0{}, which drops only from level {}, "
                         "and the lessons, attendance and missions grant {}",
                         needed[kind], kind, kind == 2 ? 3 : 4, had);
  }
  return {};
}

}  // namespace

FreeRoad FreeRoadOf(const DataManager& data) {
  FreeRoad road;
  road.stations = data.Model_CookwareList;
  // The opening lesson's pocket gives one RecipePiece_01; one attendance cycle; every guide mission.
  road.grantedPieces[1] += 1;
  for (const auto& day : data.Model_AttendanceList) AddPieces(road.grantedPieces, day.Reward);
  for (const auto& mission : data.Model_GuideMissionList) AddPieces(road.grantedPieces, mission.Reward);
  // The sets open from the start (no resident asked for, the first draw level), sold by the piece
  // for coins or fish coins.
  std::set<int32_t> openSets;
  // One open slot is enough to open its whole set.
  for (const auto& slot : data.Model_ShopFurnitureSlotList)
    if (slot.Open_Char.empty() && slot.Open_Level <= 1) openSets.insert(slot.Set_Kind);
  std::set<std::string> kinds;
  for (const auto& row : data.Model_FurnitureList) {
    if (!row || row->ShopType != 0 || !openSets.count(row->Set_Kind)) continue;
    if (row->Money != static_cast<int>(MoneyType::Coin) && row->Money != static_cast<int>(MoneyType::FishCoin)) continue;
    // A code name counts once, at its first row that passes the filters, so a repeated row adds
    // neither a kind nor points.
    if (!kinds.insert(row->CodeName).second) continue;
    // Floor furniture stands in the town; wall pieces, tiles and wallpapers do not.
    if (row->Category >= 2 && row->Category <= 4) road.decoPoints += row->DecoPoint * row->MaxQty;
  }
  // Counts wall pieces, tiles and wallpapers as well, though they gave no decoration points above.
  road.ownableFurniture = static_cast<int32_t>(kinds.size());
  return road;
}

std::vector<std::string> UnmetLevelUpMissions(const std::vector<Json_Model_LevelUpMission>& rows, const FreeRoad& road) {
  std::vector<std::string> out;
  for (const Json_Model_LevelUpMission& row : rows) {
    const std::vector<std::string> keys = engine::text::Split(row.MissionName, '/');
    const std::vector<std::string> targets = engine::text::Split(row.SuccessCount, '/');
    const int32_t level = row.TargetLv;
    // Residents and land are there at the levels below this one from the land lesson on.
    const bool residents = level - 1 >= road.residentsLevel;
    // Names and counts are paired by position: "A/B" with "3/5" asks 3 of A and 5 of B. A missing
    // count is taken as 0, and counts beyond the names are ignored.
    for (std::size_t i = 0; i < keys.size(); ++i) {
      const std::string& key = keys[i];
      const int32_t target = i < targets.size() ? std::atoi(targets[i].c_str()) : 0;
      std::string why;
      if (PlayReports().count(key)) {
      } else if (key.rfind("Cookware_", 0) == 0 && (key.ends_with("_Level") || key.ends_with("_Open"))) {
        // Cuts the key at its last underscore, so "Cookware_X_Level" asks for station
        // "Cookware_X". The target is not compared, only whether the station can be opened.
        why = StationWhy(road, key.substr(0, key.rfind('_')), level);
      } else if (key == "Owned_Furniture") {
        if (target > road.ownableFurniture)
          why = fmt::format("the shop sells {} kinds for coins or fish coins in the sets open from the start", road.ownableFurniture);
      } else if (key == "Deploy_Furniture") {
        if (target > road.decoPoints) why = fmt::format("the furniture a free player can place gives {} decoration points", road.decoPoints);
      } else if (key == "Expansion") {
        const int32_t lands = residents ? road.freeLands : 0;
        if (target > lands) why = fmt::format("{} land(s) open for free below level {}", lands, level);
      } else if (key == "Resident_Live") {
        const int32_t plots = residents ? road.freePlots : 0;
        if (target > plots) why = fmt::format("{} resident(s) can live on the free plots below level {}", plots, level);
      } else if (key == "Resident_Invite") {
        why = "the lesson's invitation counts nothing and takes the one free plot";
      } else if (key == "Resident_Talk" || key == "Resident_Gift") {
        if (!residents) why = fmt::format("residents come with the land lesson at level {}", road.residentsLevel);
      } else {
        // An unknown key is reported and not passed over, so a new kind of mission needs a rule
        // here first.
        why = "no rule says how a free player meets it";
      }
      if (!why.empty()) out.push_back(fmt::format("level {}: {} {}: {}", level, key, target, why));
    }
  }
  return out;
}

}  // namespace content_check
