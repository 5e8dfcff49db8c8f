/*
 * Binds names to the component types of the house area, and further names to methods that can be
 * run as operations. It is one flat list with no conditions, run by a single call. Types are added
 * through ComponentRegistry, except for the two popups, which have a Register function of their
 * own.
 */
#include "housing/house/HouseTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "housing/ApartmentController.h"
#include "world/grid/FloorArea.h"
#include "housing/house/House.h"
#include "housing/house/HouseController.h"
#include "housing/house/HouseModels.h"
#include "housing/house/House_Basic.h"
#include "housing/house/House_Broken.h"
#include "housing/house/House_Luck.h"
#include "housing/house/UI_PlayerHouseButton.h"
#include "housing/popups/Popup_LockPlayerHouse.h"
#include "housing/popups/Popup_PlayerHouseExpansion.h"
#include "housing/house/ApartRoom.h"
#include "housing/house/MoveToFloorButton.h"
#include "housing/house/UI_MoveToFloor.h"

void RegisterHouseTypes() {
  using engine::ComponentRegistry;
  // The base type is registered too, so a plain House can be used without a model class.
  ComponentRegistry::Register<House>("House");
  ComponentRegistry::Register<House_Broken>("House_Broken");
  // The operation name is a string apart from the method name. Renaming the method does not change
  // it, and whatever refers to the operation by name depends on this exact spelling.
  ComponentRegistry::RegisterOperation<House_Broken>("BreakeDown", &House_Broken::BreakeDown);
  ComponentRegistry::RegisterOperation<House_Broken>("FastBreakDown", &House_Broken::FastBreakDown);
  ComponentRegistry::Register<House_Basic>("House_Basic");
  ComponentRegistry::Register<House_Luck>("House_Luck");
  // From here to House_Tent come the models of HouseModels.h. Nothing registers them
  // automatically, so a new model class needs a line here as well.
  ComponentRegistry::Register<House_Apple>("House_Apple");
  ComponentRegistry::Register<House_Camping>("House_Camping");
  ComponentRegistry::Register<House_Catworld>("House_Catworld");
  ComponentRegistry::Register<House_Chess>("House_Chess");
  ComponentRegistry::Register<House_EventRelease>("House_EventRelease");
  ComponentRegistry::Register<House_Orchard>("House_Orchard");
  ComponentRegistry::Register<House_Primitive>("House_Primitive");
  ComponentRegistry::Register<House_Restaurant>("House_Restaurant");
  ComponentRegistry::Register<House_Spring>("House_Spring");
  ComponentRegistry::Register<House_Sunflower>("House_Sunflower");
  ComponentRegistry::Register<House_Tent>("House_Tent");
  ComponentRegistry::Register<HouseController>("HouseController");
  ComponentRegistry::Register<UI_PlayerHouseButton>("UI_PlayerHouseButton");
  ComponentRegistry::Register<ApartRoom>("ApartRoom");
  ComponentRegistry::Register<MoveToFloorButton>("MoveToFloorButton");
  ComponentRegistry::RegisterOperation<MoveToFloorButton>("OnSelected", &MoveToFloorButton::OnSelected);
  ComponentRegistry::Register<UI_MoveToFloor>("UI_MoveToFloor");
  Popup_PlayerHouseExpansion::Register();
  Popup_LockPlayerHouse::Register();
  // These operations belong to the button type registered further up; throughout the list a type
  // comes before its operations.
  ComponentRegistry::RegisterOperation<UI_PlayerHouseButton>("EnterTheHouse", &UI_PlayerHouseButton::EnterTheHouse);
  ComponentRegistry::RegisterOperation<UI_PlayerHouseButton>("ExitTheHouse", &UI_PlayerHouseButton::ExitTheHouse);
  ComponentRegistry::RegisterOperation<UI_PlayerHouseButton>("StartTutorial_00", &UI_PlayerHouseButton::StartTutorial_00);
}
