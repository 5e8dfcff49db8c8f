/*
 * Empties the completion callback before running it, so the callback may set a new one.
 */
#include "missions/stations/Mission.h"

void Mission::CompleteMission() {
  if (!eCompleted) return;
  auto completed = std::move(eCompleted);
  eCompleted = nullptr;
  completed();
}
