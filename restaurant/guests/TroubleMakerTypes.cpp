/*
 * Binds three component classes to string keys in the engine's registry. Each key is spelled
 * exactly like its class, so a rename has to change both.
 */
#include "restaurant/guests/TroubleMakerTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "restaurant/guests/EnemyMovement.h"
#include "restaurant/guests/EnemyTimer.h"
#include "restaurant/guests/PoliceMovement.h"

void RegisterTroubleMakerTypes() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<EnemyTimer>("EnemyTimer");
  ComponentRegistry::Register<EnemyMovement>("EnemyMovement");
  ComponentRegistry::Register<PoliceMovement>("PoliceMovement");
}
