/*
 * Turns press and release events plus frame time into click and repeat calls. While the component
 * is registered with the updater, CustomUpdate adds up the time of a press and fires the repeats.
 * _isHolding records that a repeat has fired, and OnPointerUp reads it to decide on the click.
 */
#include "core/widgets/ButtonHoldHandler.h"

#include "core/Managers.h"
#include "core/UpdateManager.h"
#include "engine/time/Time.h"

void ButtonHoldHandler::OnEnable() {
  if (Managers::Instance()) Managers::Updater().RegisterCustomUpdate(this);
}

void ButtonHoldHandler::OnDisable() {
  if (Managers::Instance()) Managers::Updater().RemoveCustomUpdate(this);
  // Forgetting the press keeps a button disabled in mid-hold from repeating once it is enabled
  // again.
  _isPress = false;
  ClearTimers();
}

void ButtonHoldHandler::OnDestroy() {
  if (Managers::Instance()) Managers::Updater().RemoveCustomUpdate(this);
}

void ButtonHoldHandler::ClearTimers() {
  _slowThresholdTime = 0;
  _fastThresholdTime = 0;
  _slowInvokeTime = 0;
  _fastInvokeTime = 0;
}

void ButtonHoldHandler::Run(const std::vector<engine::ui::PersistentCall>& calls) {
  // Iterating over a copy keeps the loop valid if a call changes the list it came from.
  const std::vector<engine::ui::PersistentCall> copy = calls;
  for (const engine::ui::PersistentCall& call : copy) call.Invoke();
}

void ButtonHoldHandler::OnPointerDown() {
  ClearTimers();
  _isPress = true;
  _isHolding = false;
}

void ButtonHoldHandler::OnPointerUp() {
  _isPress = false;
  if (!_isHolding) Run(_onClicked);
  ClearTimers();
}

void ButtonHoldHandler::CustomUpdate() {
  if (!_isPress) return;
  const float dt = engine::Time::deltaTime();
  _slowThresholdTime += dt;
  _fastThresholdTime += dt;
  if (_fastThresholdTime > kFastThreshold) {
    _fastInvokeTime += dt;
    if (_fastInvokeTime > kFastSpeed) {
      _isHolding = true;
      _fastInvokeTime = 0;
      Run(_onHolded);
    }
  } else {
    _slowInvokeTime += dt;
    // _slowInvokeTime counts from the press, so it has already passed 0.4 when the 0.5 threshold
    // is crossed; the first repeat comes on that frame, the next about 0.4 seconds later.
    if (_slowInvokeTime > kSlowSpeed && _slowThresholdTime > kSlowThreshold) {
      _isHolding = true;
      _slowInvokeTime = 0;
      Run(_onHolded);
    }
  }
}
