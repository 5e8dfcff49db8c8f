/*
 * Feeds the shared mission page with the daily rows, reset event and remaining time, and handles
 * the claim of the main daily row.
 */
#include "missions/popups/DailyMissionPanel.h"

#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/TimeManager.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "missions/MissionManager.h"
#include "missions/popups/Popup_DailyMission.h"
#include "state/records/Json_Client_DailyMission.h"

DailyMissionPanel* DailyMissionPanel::Make(engine::GameObject* parent) {
  return MakePage<DailyMissionPanel>(parent, "DailyMissionPanel", kNeeded - 1);
}

engine::Event<>& DailyMissionPanel::ResetEvent() const { return Managers::Observer().eUpdateDaily; }

const RecordList<Json_Client_DailyMission>& DailyMissionPanel::Rows() const { return Managers::Mission().DailyMissionList; }

void DailyMissionPanel::Init() {
  // With no "Main" row InitWith is not called at all.
  if (auto main = FirstOfCategory(Rows(), "Main")) InitWith(main);
}

std::string DailyMissionPanel::GetTime() const { return ResetText(Managers::Time().Get_DailyTime()); }

void DailyMissionPanel::OnCompleted() {
  // The reports below go out only for a claimable main row, so other taps count towards nothing.
  if (!MainClaimable()) return;
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  Managers::Mission().ReceiveReport("Clear_AllDailyMission", 1);
  Managers::Mission().ReceiveReport("Clear_WeeklyMission", 1);
  _clientData->Complete();
  CheckCondition(_clientData.get());
  // Done after the claim, so both pages of the popup are sorted and checked against the new state.
  if (auto* popup = Managers::UI().PopupInstance<Popup_DailyMission>("Popup_DaliyMission")) popup->SortMission();
}
