#pragma once
// Mission progress: the daily and weekly missions' resets, the progress reports and the state
// checks over the player's mission records.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/event/Event.h"

class MissionManager {
 public:
  // Every weekly mission (Index 200 or more) back to Running with count 0; saved locally.
  void ResetWeeklyMission();
  // The daily draw: draws nothing.
  void DrawDailyMission();
  // A daily or weekly mission became completable.
  engine::Event<> eComplatable;
  // A mission key's progress was reported (key, count); an accumulated total reports count 0.
  engine::Event<std::string, int32_t> eMissionProgressReported;
  // A daily-mission claim was handled (or refused for its category).
  engine::Event<> eComplete;

  // A feature's progress on a mission key: raises eMissionProgressReported with the key and the
  // count; no mission counts it.
  void ReceiveReport(std::string_view missionName, int64_t count, bool ignoreTuto = false);
  // An accumulated mission's value (a total with isDirectAssignment, else an addition): as
  // ReceiveReport.
  void ReceiveReportAccumulation(std::string_view missionName, int32_t value, bool isDirectAssignment = false);

  // The mission lists at start-up: nothing is loaded.
  void Load();
  // Drops every subscriber of the three mission events (a scene change).
  void Clear();

  // ---- Daily-mission state checks over the player's records
  // Some mission is running or completable.
  bool ExistMission() const;
  // Some mission is completable.
  bool ExistComplatable() const;
};
