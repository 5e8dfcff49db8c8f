/*
 * Registers two component types under string names in the component registry, then runs the
 * popup's own Register step.
 */
#include "server/AdvertTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "server/AdsSDKObject.h"
#include "server/popups/Popup_AutoAD.h"

void RegisterAdvertTypes() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<AdsSDKObject>("AdsSDKObject");
  ComponentRegistry::Register<Popup_AutoAD>("Popup_AutoAD");
  Popup_AutoAD::Register();
}
