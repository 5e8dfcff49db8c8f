/*
 * Makes the inventory's component types known to the registry under their names and ties operation
 * names to UI_Inventory's methods, so other code can call the button by text alone. The popups
 * register themselves through their own Register methods.
 */
#include "shop/inventory/InventoryTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "shop/inventory/InventoryCategory.h"
#include "shop/inventory/Popup_InvenInfo.h"
#include "shop/inventory/Popup_Inventory.h"
#include "shop/inventory/Popup_ItemInfo.h"
#include "shop/inventory/UI_Inventory.h"

void RegisterInventoryTypes() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<UI_Inventory>("UI_Inventory");
  ComponentRegistry::Register<InventoryCategory>("InventoryCategory");
  // The wallet asks the button to look at the new-item flags again.
  ComponentRegistry::RegisterOperation<UI_Inventory>("ShowNotice", &UI_Inventory::CheckNotice);
  // An operation takes its arguments as one value, so the packed form unpacks the tuple and
  // forwards key and target.
  ComponentRegistry::RegisterOperation<UI_Inventory>("AttractedEffectShot", &UI_Inventory::AttractedEffectShotPacked);
  ComponentRegistry::RegisterOperation<UI_Inventory>("EnableForAbsorption", &UI_Inventory::EnableForAbsorption);
  ComponentRegistry::RegisterOperation<UI_Inventory>("Bounce", &UI_Inventory::Bounce);
  Popup_Inventory::Register();
  Popup_InvenInfo::Register();
  Popup_ItemInfo::Register();
}
