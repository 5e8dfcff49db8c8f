/*
 * Makes the step classes 22, 23, 24 and 30 known to the component registry under their class
 * names. Steps 22 and 24 also get operations, methods that are reached through a string.
 */
#include "missions/steps/CafeLessonSteps.h"

#include "engine/core/ComponentRegistry.h"
#include "missions/steps/Tutorial_22.h"
#include "restaurant/BusStation.h"
#include "missions/steps/Tutorial_23.h"
#include "missions/steps/Tutorial_24.h"
#include "missions/steps/Tutorial_30.h"

void RegisterCafeLessonSteps() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<Tutorial_22>("Tutorial_22");
  // The string and the method pointer are separate: renaming the method leaves the string as it
  // was, and whatever asks for the operation by that string keeps working.
  ComponentRegistry::RegisterOperation<Tutorial_22>("StartWaitingForPopupClose", &Tutorial_22::StartWaitingForPopupClose);
  ComponentRegistry::RegisterOperation<Tutorial_22>("StartWaitingForBus", &Tutorial_22::StartWaitingForBus);
  ComponentRegistry::Register<Tutorial_23>("Tutorial_23");
  ComponentRegistry::Register<Tutorial_24>("Tutorial_24");
  ComponentRegistry::RegisterOperation<Tutorial_24>("StartWaitingForPopupClose", &Tutorial_24::StartWaitingForPopupClose);
  ComponentRegistry::Register<Tutorial_30>("Tutorial_30");
}
