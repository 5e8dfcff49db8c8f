#include "missions/LevelUpMissionManager.h"

#include <algorithm>

#include "core/Managers.h"
#include "data/DataManager.h"

void LevelUpMissionManager::Init() {}

float LevelUpMissionManager::GetCompleteableFill() const {
  if (CurrentMissionList.empty()) return 0.0f;
  const int32_t decoPoint = Managers::Data().DecoPoint;
  const auto reached = std::count_if(CurrentMissionList.begin(), CurrentMissionList.end(), [&](const auto& mission) {
    const int32_t measure = mission.MissionName == "Deploy_Furniture" ? decoPoint : mission.CurrentCount;
    return measure >= mission.SuccessCount;
  });
  return static_cast<float>(reached) / static_cast<float>(CurrentMissionList.size());
}

bool LevelUpMissionManager::CheckMissionCompletable() const {
  return std::any_of(CurrentMissionList.begin(), CurrentMissionList.end(), [](const auto& mission) {
    return mission.CurrentCount >= mission.SuccessCount && !mission.Complete;
  });
}

bool LevelUpMissionManager::CheckLevelUpable() const {
  return !CurrentMissionList.empty() &&
         std::all_of(CurrentMissionList.begin(), CurrentMissionList.end(),
                     [](const auto& mission) { return mission.Complete; });
}
