/*
 * Registers the step classes 13 to 16 under their class names, which lets the registry find them
 * by string; a class without a line here stays unknown to it.
 */
#include "missions/steps/DeliveryLessonTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "missions/steps/Tutorial_13.h"
#include "missions/steps/Tutorial_14.h"
#include "missions/steps/Tutorial_15.h"
#include "missions/steps/Tutorial_16.h"

void RegisterDeliveryLessonTypes() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<Tutorial_13>("Tutorial_13");
  ComponentRegistry::Register<Tutorial_14>("Tutorial_14");
  ComponentRegistry::Register<Tutorial_15>("Tutorial_15");
  ComponentRegistry::Register<Tutorial_16>("Tutorial_16");
}
