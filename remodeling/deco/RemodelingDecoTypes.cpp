/*
 * Registers four components under string names that match their classes, and lets the purchase
 * popup register itself.
 */
#include "remodeling/deco/RemodelingDecoTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "remodeling/deco/Box_RemodelingDecoDetail.h"
#include "remodeling/deco/Box_RemodelingDecoTap.h"
#include "remodeling/deco/Popup_RemodelingDecoPurchase.h"
#include "remodeling/deco/RemodelingDecoPurchaseTutorialHandler.h"
#include "remodeling/deco/RemodelingDecoPanel.h"

void RegisterRemodelingDecoTypes() {
  using engine::ComponentRegistry;
  // The strings are separate from the class names, so renaming a class does not rename its key.
  ComponentRegistry::Register<RemodelingDecoPanel>("RemodelingDecoPanel");
  ComponentRegistry::Register<Box_RemodelingDecoTap>("Box_RemodelingDecoTap");
  ComponentRegistry::Register<Box_RemodelingDecoDetail>("Box_RemodelingDecoDetail");
  ComponentRegistry::Register<RemodelingDecoPurchaseTutorialHandler>("RemodelingDecoPurchaseTutorialHandler");
  Popup_RemodelingDecoPurchase::Register();
}
