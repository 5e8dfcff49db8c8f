#include "missions/MissionManager.h"

#include <initializer_list>

#include "core/Managers.h"
#include "data/DataManager.h"
#include "missions/MissionState.h"

// First forms: the operations do nothing until their step is built.
void MissionManager::Load() {}

void MissionManager::Clear() {}

void MissionManager::DrawDailyMission() {}

void MissionManager::ResetWeeklyMission() {}

void MissionManager::ReceiveReport(std::string_view missionName, int64_t count, bool) {
  if (eMissionProgressReported.HasHandlers())
    eMissionProgressReported.Invoke(std::string(missionName), static_cast<int32_t>(count));
}

void MissionManager::ReceiveReportAccumulation(std::string_view missionName, int32_t value, bool) {
  if (eMissionProgressReported.HasHandlers()) eMissionProgressReported.Invoke(std::string(missionName), value);
}

// ---- Daily-mission state checks

namespace {

bool AnyMissionIn(std::initializer_list<MissionState> states) {
  for (const auto& mission : Managers::Data().Client_DailyMissionList) {
    if (!mission) continue;
    for (MissionState state : states)
      if (mission->State == static_cast<int32_t>(state)) return true;
  }
  return false;
}

}  // namespace

bool MissionManager::ExistMission() const {
  return AnyMissionIn({MissionState::Running, MissionState::Complatable});
}

bool MissionManager::ExistComplatable() const { return AnyMissionIn({MissionState::Complatable}); }
