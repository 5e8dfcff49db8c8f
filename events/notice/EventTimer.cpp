/*
 * Runs an event's countdown label: Start reads the seconds left once, and after that CustomUpdate
 * subtracts frame time and reprints. The updater calls the timer between Enable and Disable.
 */
#include "events/notice/EventTimer.h"

#include "core/Managers.h"
#include "core/UpdateManager.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "events/notice/EventWindow.h"

void EventTimer::Start() { Check_EventDay(); }

void EventTimer::Check_EventDay() {
  const std::optional<double> left = event_window::SecondsLeft(_eventCode);
  if (!left) {
    gameObject()->SetActive(false);
    return;
  }
  _curTime = *left;
  gameObject()->SetActive(true);
  Print();
}

void EventTimer::Enable() {
  if (Managers::Instance()) Managers::Updater().RegisterCustomUpdate(this);
}

void EventTimer::Disable() {
  // OnDisable and OnDestroy both lead here, so the removal can be requested twice for one timer.
  if (Managers::Instance()) Managers::Updater().RemoveCustomUpdate(this);
}

void EventTimer::CustomUpdate() {
  _curTime -= engine::Time::deltaTime();
  Print();
}

void EventTimer::Print() {
  if (engine::ui::Text* label = _timeTMP.Get()) label->SetText(TranslateHandler::ConvertTimeText(engine::TimeSpan::FromSeconds(_curTime)));
}
