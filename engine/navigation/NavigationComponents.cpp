/*
 * Connects the three navigation component types with the names ComponentRegistry knows them by;
 * data that uses a name stops matching if it is changed here.
 */
#include "engine/navigation/NavigationComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationArea.h"
#include "engine/navigation/NavigationSurface.h"

namespace engine {

void RegisterNavigationComponents() {
  ComponentRegistry::Register<NavigationSurface>("NavigationSurface");
  ComponentRegistry::Register<NavigationArea>("NavigationArea");
  ComponentRegistry::Register<NavigationAgent>("NavigationAgent");
}

}  // namespace engine
