/*
 * Answers each lookup with one search through the store's lists, with no cache or state between
 * calls. Static rows are matched on a column of their own. A record is matched on its Index, so a
 * lookup by code name or target level first finds the static row and then takes that row's Index
 * to the record list. Rows come back by value, while records are shared with the store, so a write
 * through a returned record changes the stored one.
 */
#include "data/handlers/MissionDataHandler.h"

#include "core/Managers.h"
#include "data/DataManager.h"
#include "data/handlers/LookupRules.h"

namespace {

// Fetched again on each call, and by reference, so the searches run over the live lists and not
// over a copy.
DataManager& Store() { return Managers::Data(); }

}  // namespace

Json_Model_CookwareDecoMission MissionDataHandler::FindModelCookwareDecoMissionBy(std::string_view name) const {
  return lookup::FindValue(Store().Model_CookwareDecoMissionList,
                           [&](const Json_Model_CookwareDecoMission& r) { return r.CodeName == name; });
}

Json_Model_CookwareDecoMission MissionDataHandler::FindModelCookwareDecoMissionIdxBy(int32_t idx) const {
  return lookup::FindValueBy(Store().Model_CookwareDecoMissionList, &Json_Model_CookwareDecoMission::Index, idx);
}

// Takes two steps: the code name selects a static row, then the row's Index selects the record.
// The name is matched against the table, not against the record.
std::shared_ptr<Json_Client_CookwareDecoMission> MissionDataHandler::FindClientCookwareDecoMissionBy(
    std::string_view name) const {
  return lookup::FindRecordByRowCode(Store().Model_CookwareDecoMissionList, Store().Client_CookwareDecoMissionList,
                                     name);
}

Json_Model_LevelUpMission MissionDataHandler::FindModelLevelUpMissionBy(int32_t targetLv) const {
  return lookup::FindValueBy(Store().Model_LevelUpMissionList, &Json_Model_LevelUpMission::TargetLv, targetLv);
}

Json_Model_LevelUpMission MissionDataHandler::FindModelLevelUpMissionIdxBy(int32_t idx) const {
  return lookup::FindValueBy(Store().Model_LevelUpMissionList, &Json_Model_LevelUpMission::Index, idx);
}

// The level is resolved to a row first because the record is searched by Index, not by level. If
// the row for level 5 has Index 4, the record with Index 4 is returned. A level without a row
// gives the empty row, and the search then runs with that row's default Index.
std::shared_ptr<Json_Client_LevelUpMission> MissionDataHandler::FindClientLevelUpMissionBy(int32_t targetLv) const {
  const int32_t index = FindModelLevelUpMissionBy(targetLv).Index;
  return lookup::FindSharedBy(Store().Client_LevelUpMissionList, &Json_Client_LevelUpMission::Index, index);
}

// Skips the static table, for callers that already hold the Index; passing a target level here
// would search for the wrong key.
std::shared_ptr<Json_Client_LevelUpMission> MissionDataHandler::FindClientLevelUpMissionByIdx(int32_t idx) const {
  return lookup::FindSharedBy(Store().Client_LevelUpMissionList, &Json_Client_LevelUpMission::Index, idx);
}

Json_Model_DailyMission MissionDataHandler::FindModelDailyMissionCodeNameBy(std::string_view name) const {
  return lookup::FindValue(Store().Model_DailyMissionList,
                           [&](const Json_Model_DailyMission& r) { return r.CodeName == name; });
}

Json_Model_DailyMission MissionDataHandler::FindModelDailyMissionIdxBy(int32_t idx) const {
  return lookup::FindValueBy(Store().Model_DailyMissionList, &Json_Model_DailyMission::Index, idx);
}

Json_Model_PassMission MissionDataHandler::FindModelPassMissionIdxBy(int32_t idx) const {
  return lookup::FindValueBy(Store().Model_PassMissionList, &Json_Model_PassMission::Index, idx);
}

Json_Model_PassMission MissionDataHandler::FindModelPassMissionBy(std::string_view name) const {
  return lookup::FindValue(Store().Model_PassMissionList,
                           [&](const Json_Model_PassMission& r) { return r.CodeName == name; });
}

std::shared_ptr<Json_Client_PassMission> MissionDataHandler::FindClientPassMissionIdxBy(int32_t idx) const {
  return lookup::FindSharedBy(Store().Client_PassMissionList, &Json_Client_PassMission::Index, idx);
}

// Unlike the lookup by Index, this one depends on the static table as well: the name has to be
// resolved to a row before a record can be searched.
std::shared_ptr<Json_Client_PassMission> MissionDataHandler::FindClientPassMissionBy(std::string_view name) const {
  return lookup::FindRecordByRowCode(Store().Model_PassMissionList, Store().Client_PassMissionList, name);
}

Json_Model_GuideMission MissionDataHandler::FindModelGuideMissionBy(int32_t idx) const {
  return lookup::FindValueBy(Store().Model_GuideMissionList, &Json_Model_GuideMission::Index, idx);
}
