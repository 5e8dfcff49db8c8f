#pragma once
// Mission progress; the missions step fills it in.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/event/Event.h"

class MissionManager {
 public:
  void ResetWeeklyMission();
  void DrawDailyMission();
  // A daily or weekly mission became completable.
  engine::Event<> eComplatable;
  // A mission key's progress was reported (key, count); an accumulated total reports count 0.
  engine::Event<std::string, int32_t> eMissionProgressReported;
  // A daily-mission claim was handled (or refused for its category).
  engine::Event<> eComplete;

  // A feature's progress on a mission key. First form: only raises eMissionProgressReported with
  // the key and the count (the missions step counts it against the missions).
  void ReceiveReport(std::string_view missionName, int64_t count, bool ignoreTuto = false);
  // An accumulated mission's value (a total with isDirectAssignment, else an addition). First form:
  // as ReceiveReport.
  void ReceiveReportAccumulation(std::string_view missionName, int32_t value, bool isDirectAssignment = false);

  void Load();
  void Clear();

  // ---- Daily-mission state checks over the player's records
  // Some mission is running or completable.
  bool ExistMission() const;
  // Some mission is completable.
  bool ExistComplatable() const;
};
