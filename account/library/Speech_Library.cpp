/*
 * Keeps the bubble in step with the achievement records. CheckCondition scans the records and
 * shows or hides the bubble; it runs once at Start and again after each progress report, when
 * CheckData may first have marked a record.
 */
#include "account/library/Speech_Library.h"

#include "core/Managers.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/LibraryDataHandler.h"
#include "engine/text/Split.h"
#include "missions/MissionManager.h"
#include "missions/achievements/StepTarget.h"

void Speech_Library::Awake() { Managers::Mission().eMissionProgressReported.Add(this, &Speech_Library::CheckData); }

void Speech_Library::Start() { CheckCondition(); }

void Speech_Library::OnDestroy() {
  // At shutdown the managers may already be gone, so the instance is tested before unsubscribing.
  if (Managers::Instance()) Managers::Mission().eMissionProgressReported.Remove(this, &Speech_Library::CheckData);
}

void Speech_Library::CheckCondition() {
  bool waiting = false;
  for (const auto& record : Managers::Data().Client_AchievementList)
    if (record && record->State == 1) waiting = true;
  if (waiting) {
    EnableSpeech();
    if (ChewyTweener* t = _chewyTweener.Get()) t->Play();
  } else {
    DisableSpeech();
    if (ChewyTweener* t = _chewyTweener.Get()) t->Stop();
  }
}

void Speech_Library::CheckData(std::string questName, int32_t) {
  const LibraryDataHandler& library = DataFinder::Library();
  const Json_Model_Achievement row = library.FindModelAchievementBy(questName);
  if (const auto record = library.FindClientAchievementBy(questName)) {
    const std::vector<std::string> targets = engine::text::Split(row.SuccessCount, '/');
    const std::vector<std::string> flags = engine::text::Split(record->Complete, '/');
    for (std::size_t i = 0; i < targets.size(); ++i) {
      // Skipping by index keeps thresholds and flags aligned; a threshold without a flag counts as
      // unclaimed.
      if (targets[i].empty()) continue;
      if (i < flags.size() && flags[i] == "true") continue;
      if (step_target::IsReached(record->CurrentCount, step_target::Read(targets[i]))) {
        record->State = 1;
        Managers::Data().Save(StorableDataType::Achievement, false);
      }
      // Only the first unclaimed threshold is tested. With thresholds "10/50/100" and flags
      // "true/false/false", index 0 is passed over, 50 is checked and 100 waits.
      break;
    }
  }
  CheckCondition();
}
