#pragma once
// Registers the navigation components under their type names for scene and template files:
// "NavigationSurface", "NavigationArea", "NavigationAgent".
namespace engine {

void RegisterNavigationComponents();

}  // namespace engine
