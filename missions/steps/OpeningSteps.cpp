/*
 * Registers the step classes 00 to 07 and 29 with the component registry, each under its class
 * name, so that the opening lesson's components can be made from their names.
 */
#include "missions/steps/OpeningSteps.h"

#include "engine/core/ComponentRegistry.h"
#include "missions/steps/Tutorial_00.h"
#include "missions/steps/Tutorial_01.h"
#include "missions/steps/Tutorial_02.h"
#include "missions/steps/Tutorial_03.h"
#include "missions/steps/Tutorial_04.h"
#include "missions/steps/Tutorial_05.h"
#include "missions/steps/Tutorial_06.h"
#include "missions/steps/Tutorial_07.h"
#include "missions/steps/Tutorial_29.h"

void RegisterOpeningSteps() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<Tutorial_00>("Tutorial_00");
  ComponentRegistry::Register<Tutorial_01>("Tutorial_01");
  ComponentRegistry::Register<Tutorial_02>("Tutorial_02");
  ComponentRegistry::Register<Tutorial_03>("Tutorial_03");
  ComponentRegistry::Register<Tutorial_04>("Tutorial_04");
  ComponentRegistry::Register<Tutorial_05>("Tutorial_05");
  ComponentRegistry::Register<Tutorial_06>("Tutorial_06");
  ComponentRegistry::Register<Tutorial_07>("Tutorial_07");
  // Step 29 is part of the opening group in spite of its number, so it is registered here and not
  // with the later lessons.
  ComponentRegistry::Register<Tutorial_29>("Tutorial_29");
}
