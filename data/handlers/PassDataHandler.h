#pragma once
// Lookups of the season-pass rows (value rows: copies, an empty row on a miss) and the player's
// season-pass records (the stored records, null on a miss). The pass missions are found through
// MissionDataHandler.
#include <cstdint>
#include <memory>
#include <string_view>

#include "data/ClientRecords.h"
#include "data/ModelTables.h"

class PassDataHandler {
 public:
  Json_Model_SeasonPass FindModelSeasonPassBy(int32_t idx) const;
  // By the row's PassName.
  Json_Model_SeasonPass FindModelSeasonPassBy(std::string_view code) const;
  std::shared_ptr<Json_Client_SeasonPass> FindClientSeasonPassBy(int32_t idx) const;
};
