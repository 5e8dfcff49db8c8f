/*
 * Ties class names to component types, so that the registry can refer to scene controllers and the
 * ring by string. The names are lookup keys: renaming a class here means changing whatever uses
 * its string.
 */
#include "world/scenes/SceneTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "housing/UI_HousingProgress.h"
#include "restaurant/stations/CookwareController.h"
#include "world/scenes/SceneController.h"

void RegisterSceneControllerTypes() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<MainSceneController>("MainSceneController");
  ComponentRegistry::Register<PlayerHouseSceneController>("PlayerHouseSceneController");
  ComponentRegistry::Register<OtherPlayerHouseSceneController>("OtherPlayerHouseSceneController");
  ComponentRegistry::Register<OtherPlayerSceneController>("OtherPlayerSceneController");
  ComponentRegistry::Register<ResidentHouseController>("ResidentHouseController");
  // OnLeaveHouse is registered as an operation besides the type, which makes it reachable by name
  // too.
  ComponentRegistry::RegisterOperation<ResidentHouseController>("OnLeaveHouse", &ResidentHouseController::OnLeaveHouse);
  ComponentRegistry::Register<OtherResidentHouseController>("OtherResidentHouseController");
  // The subclass gets its own entry under the same operation name, bound to its override.
  ComponentRegistry::RegisterOperation<OtherResidentHouseController>("OnLeaveHouse",
                                                                     &OtherResidentHouseController::OnLeaveHouse);
  ComponentRegistry::Register<UI_HousingProgress>("UI_HousingProgress");
}
