/*
 * Runs the stored calls in list order when selected, and gives its world y as its touch position.
 */
#include "housing/residents/house/ResidentEntranceButton.h"

#include "world/touch/TouchSlots.h"

void ResidentEntranceButton::Selected() {
  for (const engine::ui::PersistentCall& call : _onClocked) call.Invoke();
}

void ResidentEntranceButton::Subscribe() { SubscribeTouchSlots(this); }

float ResidentEntranceButton::GetYPos() { return transform().position().y; }
