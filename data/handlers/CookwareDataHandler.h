#pragma once
// Lookups of the cooking stations and their skins (value rows: copies, an empty row on a miss), the
// player's station and skin records (the stored records, null on a miss), and the skin each station
// wears, in the player's own town and in a visited town (PlayerLogic::OtherPlayer_CookwareSkin).
// Station code names are "Cookware_" + the station kind; a skin belongs to a station when its code
// name contains the station kind.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "data/ClientRecords.h"
#include "data/ModelTables.h"

// A skin record's State.
enum class CookwareSkinState : int32_t { NotOwned = 0, OwnedUnconfirmed = 1, OwnedConfirmed = 2, Equipped = 3 };

class CookwareDataHandler {
 public:
  // The level of the station whose mission runs at the place opened last
  // (CookwareController::OnMissionArea); 0 without such a place, mission or station record.
  int32_t GetCookwareLevel() const;
  Json_Model_Cookware FindModelCookwareBy(std::string_view name) const;
  Json_Model_Cookware FindModelCookwareBy(int32_t idx) const;
  // Through the station row: the record with its Index (0 for a name the table lacks).
  std::shared_ptr<Json_Client_Cookware> FindClientCookwareBy(std::string_view name) const;

  std::shared_ptr<Json_Client_Cookware_Skin> FindClientCookwareSkinIdxBy(int32_t idx) const;
  Json_Model_Cookware_Skin FindModelCookwareSkinBy(std::string_view name) const;
  Json_Model_Cookware_Skin FindModelCookwareSkinIdxBy(int32_t idx) const;
  // The skin rows whose code name contains the station kind, in table order; a name containing
  // "Cookware" is first cut to its part after the first "_" (none without one).
  std::vector<Json_Model_Cookware_Skin> FindModelCookwareSkinListBy(std::string_view name) const;

  // The equipped skin record of a station (its code name); null when it wears none.
  std::shared_ptr<Json_Client_Cookware_Skin> FindEquippedSkinBy(std::string_view name) const;
  // The same among the visited player's skin records.
  std::shared_ptr<Json_Client_Cookware_Skin> OtherPlayer_FindEquippedSkinBy(std::string_view name) const;
  std::shared_ptr<Json_Client_Cookware_Skin> OtherPlayer_FindClientCookwareSkinIdxBy(int32_t idx) const;
};
