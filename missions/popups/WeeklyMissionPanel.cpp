/*
 * Feeds the regular mission page its weekly data: the rows come from the mission manager, the
 * refresh signal from the observer hub and the countdown from the time manager, while the main row
 * is picked from the full record list.
 */
#include "missions/popups/WeeklyMissionPanel.h"

#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/TimeManager.h"
#include "data/DataManager.h"
#include "missions/MissionManager.h"
#include "state/records/Json_Client_DailyMission.h"

WeeklyMissionPanel* WeeklyMissionPanel::Make(engine::GameObject* parent) {
  return MakePage<WeeklyMissionPanel>(parent, "WeeklyMissionPanel", kNeeded - 1);
}

engine::Event<>& WeeklyMissionPanel::ResetEvent() const { return Managers::Observer().eUpdateWeekly; }

const RecordList<Json_Client_DailyMission>& WeeklyMissionPanel::Rows() const {
  return Managers::Mission().WeeklyMissionList;
}

void WeeklyMissionPanel::Init() {
  // Without a "WeeklyMain" row, InitWith is not called and the page gets no main row here.
  if (auto main = FirstOfCategory(Managers::Data().Client_DailyMissionList, "WeeklyMain")) InitWith(main);
}

std::string WeeklyMissionPanel::GetTime() const { return ResetText(Managers::Time().Get_WeeklyTime()); }

void WeeklyMissionPanel::OnCompleted() {
  if (!MainClaimable()) return;
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  _clientData->Complete();
  // Runs after Complete so the check sees the row as the claim left it.
  CheckCondition(_clientData.get());
}
