/*
 * Ties both types to the names they are created by, so it must run before a scene or popup asks
 * for one.
 */
#include "restaurant/balloon/BalloonTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "restaurant/balloon/AdvertisingBalloon.h"
#include "restaurant/balloon/Popup_AdvertisingBalloon.h"

void RegisterBalloonTypes() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<AdvertisingBalloon>("AdvertisingBalloon");
  ComponentRegistry::Register<Popup_AdvertisingBalloon>("Popup_AdvertisingBalloon");
  Popup_AdvertisingBalloon::Register();
}
