#pragma once
// Lookups of the mission tables (value rows: copies, an empty row on a miss) and of the station
// decoration, level-up and pass mission records (the stored records, null on a miss). Changes
// nothing.
#include <cstdint>
#include <memory>
#include <string_view>

#include "data/ClientRecords.h"
#include "data/ModelTables.h"

class MissionDataHandler {
 public:
  // ---- station decoration missions (one row per station, by the station's code name)
  Json_Model_CookwareDecoMission FindModelCookwareDecoMissionBy(std::string_view name) const;
  Json_Model_CookwareDecoMission FindModelCookwareDecoMissionIdxBy(int32_t idx) const;
  std::shared_ptr<Json_Client_CookwareDecoMission> FindClientCookwareDecoMissionBy(std::string_view name) const;

  // ---- missions for the next player level (by the level they lead to)
  Json_Model_LevelUpMission FindModelLevelUpMissionBy(int32_t targetLv) const;
  Json_Model_LevelUpMission FindModelLevelUpMissionIdxBy(int32_t idx) const;
  std::shared_ptr<Json_Client_LevelUpMission> FindClientLevelUpMissionBy(int32_t targetLv) const;
  std::shared_ptr<Json_Client_LevelUpMission> FindClientLevelUpMissionByIdx(int32_t idx) const;

  // ---- daily and weekly missions (one table; Category tells them apart)
  Json_Model_DailyMission FindModelDailyMissionCodeNameBy(std::string_view name) const;
  Json_Model_DailyMission FindModelDailyMissionIdxBy(int32_t idx) const;

  // ---- season-pass missions
  Json_Model_PassMission FindModelPassMissionIdxBy(int32_t idx) const;
  Json_Model_PassMission FindModelPassMissionBy(std::string_view name) const;
  std::shared_ptr<Json_Client_PassMission> FindClientPassMissionIdxBy(int32_t idx) const;
  std::shared_ptr<Json_Client_PassMission> FindClientPassMissionBy(std::string_view name) const;

  // ---- guide missions
  Json_Model_GuideMission FindModelGuideMissionBy(int32_t idx) const;
};
