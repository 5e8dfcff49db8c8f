/*
 * Shows a dot on the tab while an achievement reward waits, and hides it on selection.
 */
#include "missions/achievements/AchievementCategory.h"

#include "core/Managers.h"
#include "data/DataManager.h"
#include "missions/achievements/AchievementStatus.h"

void AchievementCategory::Start() {
  LibraryCategory::Start();
  CheckNotice();
}

void AchievementCategory::Selected() {
  LibraryCategory::Selected();
  if (engine::GameObject* dot = _noticeIcon.Get()) dot->SetActive(false);
}

// Null records are skipped. Selecting the tab changes no record, so another check shows the dot
// again while a reward is unclaimed.
void AchievementCategory::CheckNotice() {
  bool waiting = false;
  for (const auto& record : Managers::Data().Client_AchievementList)
    if (record && record->State == static_cast<int32_t>(AchievementStatus::RewardAvailable)) waiting = true;
  if (engine::GameObject* dot = _noticeIcon.Get()) dot->SetActive(waiting);
}
