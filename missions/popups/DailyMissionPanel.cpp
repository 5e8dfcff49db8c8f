#include "missions/popups/DailyMissionPanel.h"

#include "account/popups/BootPopupLayout.h"
#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/TimeManager.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "data/DataFinder.h"
#include "data/handlers/MissionDataHandler.h"
#include "data/handlers/TranslateHandler.h"
#include "missions/MissionManager.h"
#include "missions/popups/Popup_DailyMission.h"
#include "state/records/Json_Client_DailyMission.h"

DailyMissionPanel* DailyMissionPanel::Make(engine::GameObject* parent) {
  engine::GameObject* go = boot_popups::AddPanel(parent, "DailyMissionPanel", {0, -60}, {800, 760});
  auto* page = go->AddComponent<DailyMissionPanel>();
  page->Build(kNeeded - 1);
  return page;
}

void DailyMissionPanel::Awake() { Managers::Observer().eUpdateDaily.Add(this, [this] { UpdateBox(); }); }

void DailyMissionPanel::OnDestroy() {
  RegularMissionPanel::OnDestroy();
  if (Managers::Instance()) Managers::Observer().eUpdateDaily.Remove(this);
}

const RecordList<Json_Client_DailyMission>& DailyMissionPanel::Rows() const { return Managers::Mission().DailyMissionList; }

void DailyMissionPanel::Init() {
  const MissionDataHandler& tables = DataFinder::Mission();
  for (const auto& row : Rows())
    if (row && tables.FindModelDailyMissionIdxBy(row->Index).Category == "Main") {
      InitWith(row);
      return;
    }
}

std::string DailyMissionPanel::GetTime() const {
  return TranslateHandler::ReadText("Mission_Reset") + " : " + TimeManager::ConvertTimeText(Managers::Time().Get_DailyTime());
}

void DailyMissionPanel::OnCompleted() {
  if (!MainClaimable()) return;
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  Managers::Mission().ReceiveReport("Clear_AllDailyMission", 1);
  Managers::Mission().ReceiveReport("Clear_WeeklyMission", 1);
  _clientData->Complete();
  CheckCondition(_clientData.get());
  if (engine::GameObject* go = Managers::UI().Popups().Instance("Popup_DaliyMission"))
    if (auto* popup = go->GetComponent<Popup_DailyMission>()) popup->SortMission();
}
