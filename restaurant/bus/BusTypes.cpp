/*
 * Binds five bus stop component classes to the names the component registry knows them by; each
 * string repeats its class name, and the class headers are included because Register is
 * instantiated with the types.
 */
#include "restaurant/bus/BusTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "restaurant/BusStation.h"
#include "restaurant/bus/BusBench.h"
#include "restaurant/bus/BusPassengerGenerator.h"
#include "restaurant/bus/IncomingBus.h"
#include "restaurant/bus/OutgoingBus.h"

void RegisterBusTypes() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<BusStation>("BusStation");
  ComponentRegistry::Register<IncomingBus>("IncomingBus");
  ComponentRegistry::Register<OutgoingBus>("OutgoingBus");
  ComponentRegistry::Register<BusPassengerGenerator>("BusPassengerGenerator");
  ComponentRegistry::Register<BusBench>("BusBench");
}
