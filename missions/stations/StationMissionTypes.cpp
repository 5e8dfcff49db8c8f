/*
 * Makes the station mission components known to the engine's registry by name and exposes the
 * guide hand's two reset methods as named operations.
 */
#include "missions/stations/StationMissionTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "missions/stations/CookwareMission.h"
#include "missions/stations/CookwareMissionGuideHand.h"
#include "missions/stations/DecoMission.h"
#include "missions/stations/RecipeMission.h"

// The strings are separate from the C++ identifiers: renaming a class or method leaves its
// registered name as it was, and whatever looks it up by that name depends on the string.
void RegisterStationMissionTypes() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<RecipeMission>("RecipeMission");
  ComponentRegistry::Register<DecoMission>("DecoMission");
  ComponentRegistry::Register<CookwareMission>("CookwareMission");
  ComponentRegistry::Register<CookwareMissionGuideHand>("CookwareMissionGuideHand");
  ComponentRegistry::RegisterOperation<CookwareMissionGuideHand>("ResetTimerAndEnable",
                                                                 &CookwareMissionGuideHand::ResetTimerAndEnable);
  ComponentRegistry::RegisterOperation<CookwareMissionGuideHand>("ResetTimerAndDisable",
                                                                 &CookwareMissionGuideHand::ResetTimerAndDisable);
}
