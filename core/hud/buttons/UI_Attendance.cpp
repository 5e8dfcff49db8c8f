/*
 * Keeps the button in step with the player row: Enable lets the base rule act first, and
 * Check_Notice may then take the button down again.
 */
#include "core/hud/buttons/UI_Attendance.h"

#include "core/Managers.h"
#include "core/UIManager.h"
#include "data/DataManager.h"
#include "state/records/Json_Client_Player.h"

void UI_Attendance::Awake() {
  UI_Button::Awake();
  Managers::UI().Attendance = this;
}

void UI_Attendance::Enable() {
  UI_Button::Enable();
  Check_Notice();
}

void UI_Attendance::Check_Notice() {
  // The badge goes dark before the row is read, so it is off on the attended path too. A missing
  // player row counts as not attended and lights it.
  if (engine::GameObject* notice = _notice.Get()) notice->SetActive(false);
  const Json_Client_Player* player = Managers::Data().PlayerData();
  if (player && player->IsAttendance) {
    Disable();
    return;
  }
  if (engine::GameObject* notice = _notice.Get()) notice->SetActive(true);
}
