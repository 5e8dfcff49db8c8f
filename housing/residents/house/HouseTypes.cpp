/*
 * Registers the house's components and popups by name with the component registry, in one call.
 * The plain components are registered directly, while the two popups do it through their own
 * Register, since each also has to add the factory that builds its layout.
 */
#include "housing/residents/house/HouseTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "housing/residents/house/Box_ResidentHouse.h"
#include "housing/residents/house/Popup_ResidentFurniturePlaceConfirm.h"
#include "housing/residents/house/Popup_ResidentHouse.h"
#include "housing/residents/house/ResidentEntranceButton.h"
#include "housing/residents/house/ResidentHouse.h"
#include "housing/residents/house/ResidentHouseFurniture.h"
#include "housing/residents/house/UI_ResidentHousePopupONOFF.h"

void RegisterResidentHouseTypes() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<ResidentHouseFurniture>("ResidentHouseFurniture");
  ComponentRegistry::Register<ResidentHouse>("ResidentHouse");
  ComponentRegistry::Register<Box_ResidentHouse>("Box_ResidentHouse");
  ComponentRegistry::Register<ResidentEntranceButton>("ResidentEntranceButton");
  ComponentRegistry::Register<UI_ResidentHousePopupONOFF>("UI_ResidentHousePopupONOFF");
  // The toggle's handler is registered by name as well, next to its component.
  ComponentRegistry::RegisterOperation<UI_ResidentHousePopupONOFF>("OnSeleted", &UI_ResidentHousePopupONOFF::OnSeleted);
  Popup_ResidentHouse::Register();
  Popup_ResidentFurniturePlaceConfirm::Register();
}
