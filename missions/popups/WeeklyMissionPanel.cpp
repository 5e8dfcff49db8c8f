#include "missions/popups/WeeklyMissionPanel.h"

#include "account/popups/BootPopupLayout.h"
#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/TimeManager.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/MissionDataHandler.h"
#include "data/handlers/TranslateHandler.h"
#include "missions/MissionManager.h"
#include "state/records/Json_Client_DailyMission.h"

WeeklyMissionPanel* WeeklyMissionPanel::Make(engine::GameObject* parent) {
  engine::GameObject* go = boot_popups::AddPanel(parent, "WeeklyMissionPanel", {0, -60}, {800, 760});
  auto* page = go->AddComponent<WeeklyMissionPanel>();
  page->Build(kNeeded - 1);
  return page;
}

void WeeklyMissionPanel::Awake() { Managers::Observer().eUpdateWeekly.Add(this, [this] { UpdateBox(); }); }

void WeeklyMissionPanel::OnDestroy() {
  RegularMissionPanel::OnDestroy();
  if (Managers::Instance()) Managers::Observer().eUpdateWeekly.Remove(this);
}

const RecordList<Json_Client_DailyMission>& WeeklyMissionPanel::Rows() const {
  return Managers::Mission().WeeklyMissionList;
}

void WeeklyMissionPanel::Init() {
  const MissionDataHandler& tables = DataFinder::Mission();
  for (const auto& row : Managers::Data().Client_DailyMissionList)
    if (row && tables.FindModelDailyMissionIdxBy(row->Index).Category == "WeeklyMain") {
      InitWith(row);
      return;
    }
}

std::string WeeklyMissionPanel::GetTime() const {
  return TranslateHandler::ReadText("Mission_Reset") + " : " +
         TimeManager::ConvertTimeText(Managers::Time().Get_WeeklyTime());
}

void WeeklyMissionPanel::OnCompleted() {
  if (!MainClaimable()) return;
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  _clientData->Complete();
  CheckCondition(_clientData.get());
}
