/*
 * Keeps the visit button's look in step with the player's level and the day's visit flag. Enabling
 * the component starts a routine that repeats Check and rewrites the countdown, and disabling it
 * stops that routine.
 */
#include "restaurant/visit/TravelButtonController.h"

#include "core/Managers.h"
#include "core/TimeManager.h"
#include "data/DataManager.h"
#include "state/records/Json_Client_Player.h"

namespace {
void SetActive(const engine::Handle<engine::GameObject>& h, bool on) {
  if (engine::GameObject* go = h.Get()) go->SetActive(on);
}
}  // namespace

void TravelButtonController::OnEnable() { StartCount(); }

void TravelButtonController::OnDisable() { StopCount(); }

void TravelButtonController::StartCount() {
  // Stopping first keeps a repeated StartCount from leaving two routines running.
  StopCount();
  _timerRoutine = StartRoutine(TimerRoutine());
  Check();
}

void TravelButtonController::StopCount() {
  if (_timerRoutine) StopRoutine(_timerRoutine);
  // Clearing the handle lets StopCount be called again with nothing to stop.
  _timerRoutine = {};
}

void TravelButtonController::Check() {
  const Json_Client_Player* player = Managers::Data().PlayerData();
  // Missing player data counts as locked. Level 5 is still locked and level 6 is open.
  if (!player || player->Level < kRequiredLevel) {
    SetActive(_lockIcon, true);
    SetActive(_travelIcon, false);
    SetActive(_timerObj, false);
    return;
  }
  SetActive(_travelIcon, true);
  SetActive(_lockIcon, false);
  const bool visited = player->IsVisitOtherPlayer;
  SetActive(_timerObj, visited);
  if (engine::ui::Button* button = _button.Get()) {
    button->interactable = !visited;
    if (auto* image = button->gameObject()->GetComponent<engine::ui::Image>())
      image->color = visited ? engine::Color(0.5f, 0.5f, 0.5f, 1) : engine::Color(1, 1, 1, 1);
  }
}

engine::Routine TravelButtonController::TimerRoutine() {
  while (true) {
    // The daily reset clears the day's visit: the button follows it on the next tick.
    Check();
    if (engine::ui::Text* label = _timerTMP.Get()) {
      const engine::TimeSpan left = Managers::Time().Get_DailyTime();
      // With no time left the label is emptied, so a zero or negative span is not shown.
      label->SetText(left.Ticks() > 0 ? TimeManager::ConvertTimeText(left) : std::string());
    }
    co_await engine::WaitSeconds{kTimerSeconds};
  }
}
