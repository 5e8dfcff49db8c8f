/*
 * Gathers the set popups' registrations in one call: two component types and one operation under
 * their string names, then the Register function of each popup.
 */
#include "shop/sets/SetPopups.h"

#include "engine/core/ComponentRegistry.h"
#include "shop/sets/Box_Shop_FurnitureSetLearnMore.h"
#include "shop/sets/FurnitureSetAbilityPanel.h"
#include "shop/sets/Popup_Shop_FurnitureAbility.h"
#include "shop/sets/Popup_Shop_FurniturePackageSetLearnMore.h"
#include "shop/sets/Popup_Shop_FurnitureSetLearnMore.h"
#include "shop/sets/Popup_Shop_TotalFurnitureAbility.h"

void RegisterSetPopups() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<Box_Shop_FurnitureSetLearnMore>("Box_Shop_FurnitureSetLearnMore");
  ComponentRegistry::Register<FurnitureSetAbilityPanel>("FurnitureSetAbilityPanel");
  // The string is the key, separate from the method's own name, so renaming the method leaves the
  // key as it was.
  ComponentRegistry::RegisterOperation("Open_Ability", &FurnitureSetAbilityPanel::Open_Ability);
  Popup_Shop_FurnitureSetLearnMore::Register();
  Popup_Shop_FurniturePackageSetLearnMore::Register();
  Popup_Shop_FurnitureAbility::Register();
  Popup_Shop_TotalFurnitureAbility::Register();
}
