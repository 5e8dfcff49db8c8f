#pragma once
// The one entry for mission progress. A plain report (ReceiveReport) is dropped while a tutorial
// runs unless ignoreTuto is set; otherwise it goes, in this order, to the daily and weekly
// missions, the pass, the level-up missions, the achievements, eMissionProgressReported,
// eMissionReported, the token events, the remodel event and the event daily missions. An
// accumulation report (ReceiveReportAccumulation) always passes and goes to the level-up missions,
// the achievements (the total is set), the remodel event and the event daily missions. Nothing
// is caught: a receiver that throws ends the report.
//
// The manager also owns the active daily and weekly missions: Load lists them from the record
// (drawing once when no daily mission is active), DrawDailyMission is the fixed daily draw,
// ResetWeeklyMission the weekly reset. The lists hold the record's own rows.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/event/Event.h"
#include "state/records/RecordList.h"

struct Json_Client_DailyMission;

class MissionManager {
 public:
  // A mission key's progress was reported (key, count); an accumulated achievement total reports
  // count 0.
  engine::Event<std::string, int32_t> eMissionProgressReported;
  // Raised after every plain report that passed the gate.
  engine::Event<> eMissionReported;
  // A daily or weekly mission became completable.
  engine::Event<> eComplatable;
  // A daily-mission claim was handled (or refused for its category).
  engine::Event<> eComplete;

  // The active daily missions (Index below 200) and every weekly mission, in record order.
  RecordList<Json_Client_DailyMission> DailyMissionList;
  RecordList<Json_Client_DailyMission> WeeklyMissionList;

  void ReceiveReport(std::string_view missionName, int64_t count, bool ignoreTuto = false);
  void ReceiveReportAccumulation(std::string_view missionName, int32_t value, bool isDirectAssignment = false);

  // The value of a mission that the player state holds ("Owned_Furniture", "Resident_Live",
  // "Friend_Level", "Play_Level", "Expansion", "Owned_Custom", a station's "_Level"); any other
  // key gives current + addVal.
  int32_t GetMissionCurrentValue(std::string_view missionName, int32_t current, int32_t addVal) const;
  // The station record's CookwareLv by code name; 0 without a record.
  static int32_t GetCookwareLevel(std::string_view cookwareName);

  // Lists the daily and weekly missions; weekly rows not yet running are set running. With no
  // active daily mission it logs "[Mission] Not Mission New Draw", draws and lists once more.
  void Load();
  // Every daily row back to Inactive with count 0, then the first "Main", the first "Sub" and the
  // "Daily" rows of the player's level run; saved locally. The lists are not rebuilt.
  void DrawDailyMission();
  // Every weekly mission (Index 200 or more) back to Running with count 0; saved locally.
  void ResetWeeklyMission();
  // A plain report on every daily and weekly row counting the key; saved locally, matched or not.
  void UpdateRegularMissionCount(std::string_view missionName, int32_t successCount);

  // Drops every subscriber of the four mission events (a scene change).
  void Clear();

  // ---- State checks over the player's mission records
  // Some mission is running or completable.
  bool ExistMission() const;
  // Some mission is completable.
  bool ExistComplatable() const;

 private:
  void ListMissions();
};
