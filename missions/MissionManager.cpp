#include "missions/MissionManager.h"

#include <initializer_list>

#include "core/Managers.h"
#include "data/DataManager.h"
#include "missions/MissionState.h"

void MissionManager::Load() {}

void MissionManager::Clear() {
  eComplatable.Clear();
  eMissionProgressReported.Clear();
  eComplete.Clear();
}

void MissionManager::DrawDailyMission() {}

void MissionManager::ResetWeeklyMission() {
  for (const auto& mission : Managers::Data().Client_DailyMissionList) {
    if (!mission || mission->Index < 200) continue;
    mission->CurrentCount = 0;
    mission->State = static_cast<int32_t>(MissionState::Running);
  }
  Managers::Data().Save(StorableDataType::DailyMission, false);
}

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
