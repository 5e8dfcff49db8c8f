/*
 * Registers the step classes 08 to 12 and 17 to 21 with the component registry, each under its
 * class name. The numbers between, 13 to 16, are registered with the delivery lesson instead.
 */
#include "missions/steps/LevelLessonSteps.h"

#include "engine/core/ComponentRegistry.h"
#include "missions/steps/Tutorial_08.h"
#include "missions/steps/Tutorial_09.h"
#include "missions/steps/Tutorial_10.h"
#include "missions/steps/Tutorial_11.h"
#include "missions/steps/Tutorial_12.h"
#include "missions/steps/Tutorial_17.h"
#include "missions/steps/Tutorial_18.h"
#include "missions/steps/Tutorial_19.h"
#include "missions/steps/Tutorial_20.h"
#include "missions/steps/Tutorial_21.h"

// A further step of these lessons needs its header included above and a line here. The string has
// to match the name by which the component is asked for, and the compiler cannot check that.
void RegisterLevelLessonSteps() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<Tutorial_08>("Tutorial_08");
  ComponentRegistry::Register<Tutorial_09>("Tutorial_09");
  ComponentRegistry::Register<Tutorial_10>("Tutorial_10");
  ComponentRegistry::Register<Tutorial_11>("Tutorial_11");
  ComponentRegistry::Register<Tutorial_12>("Tutorial_12");
  ComponentRegistry::Register<Tutorial_17>("Tutorial_17");
  ComponentRegistry::Register<Tutorial_18>("Tutorial_18");
  ComponentRegistry::Register<Tutorial_19>("Tutorial_19");
  ComponentRegistry::Register<Tutorial_20>("Tutorial_20");
  ComponentRegistry::Register<Tutorial_21>("Tutorial_21");
}
