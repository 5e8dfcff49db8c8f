#include "missions/MissionManager.h"

// First forms: the operations do nothing until their step is built.
void MissionManager::Load() {}

void MissionManager::Clear() {}

void MissionManager::DrawDailyMission() {}

void MissionManager::ResetWeeklyMission() {}

void MissionManager::ReceiveReport(std::string_view missionName, int64_t count, bool) {
  if (eMissionProgressReported.HasHandlers())
    eMissionProgressReported.Invoke(std::string(missionName), static_cast<int32_t>(count));
}

void MissionManager::ReceiveReportAccumulation(std::string_view missionName, int64_t count) {
  if (eMissionProgressReported.HasHandlers())
    eMissionProgressReported.Invoke(std::string(missionName), static_cast<int32_t>(count));
}
