/*
 * Enters the dialog components and the town hosts into ComponentRegistry under string names, and
 * adds named operations for some of them. Registering ties a name to a type, so that a component
 * can be found by text; an operation ties a name to a member function of one type. It has to run
 * before something asks the registry for these names.
 */
#include "world/dialog/DialogTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "world/dialog/DialogController.h"
#include "world/dialog/DialogPanel.h"
#include "world/dialog/DialogPanelGuestLevelUI.h"
#include "world/npc/NPC_DailyMission.h"
#include "world/npc/NPC_Delivery.h"
#include "world/npc/NPC_DessertCafe.h"
#include "world/npc/NPC_FoodMarket.h"
#include "world/npc/NPC_FoodMarketDesk.h"
#include "world/npc/NPC_Halloween.h"
#include "world/npc/NPC_Library.h"
#include "world/npc/NPC_Remodeling.h"
#include "world/npc/Speech_DaliyMission.h"
#include "world/npc/Speech_Halloween.h"

void RegisterDialogTypes() {
  using engine::ComponentRegistry;
  // Each name repeats its class name letter for letter, odd spellings such as Speech_DaliyMission
  // included; a name changed here no longer matches whatever still uses the old one.
  ComponentRegistry::Register<DialogPanel>("DialogPanel");
  ComponentRegistry::Register<DialogController>("DialogController");
  ComponentRegistry::Register<DialogPanelGuestLevelUI>("DialogPanelGuestLevelUI");
  ComponentRegistry::Register<NPC_DailyMission>("NPC_DailyMission");
  ComponentRegistry::Register<NPC_Delivery>("NPC_Delivery");
  ComponentRegistry::Register<NPC_DessertCafe>("NPC_DessertCafe");
  ComponentRegistry::Register<NPC_FoodMarket>("NPC_FoodMarket");
  ComponentRegistry::Register<NPC_FoodMarketDesk>("NPC_FoodMarketDesk");
  ComponentRegistry::Register<NPC_Halloween>("NPC_Halloween");
  ComponentRegistry::Register<NPC_Library>("NPC_Library");
  ComponentRegistry::Register<NPC_Remodeling>("NPC_Remodeling");
  ComponentRegistry::Register<Speech_DaliyMission>("Speech_DaliyMission");
  ComponentRegistry::Register<Speech_Halloween>("Speech_Halloween");
  // Operations are registered per type: "Touched" appears twice, once for each speech class, with
  // that class's own method. Renaming a method does not change the string, so callers by name are
  // unaffected.
  ComponentRegistry::RegisterOperation<Speech_DaliyMission>("Touched", &Speech_DaliyMission::Touched);
  ComponentRegistry::RegisterOperation<Speech_Halloween>("Touched", &Speech_Halloween::Touched);
  ComponentRegistry::RegisterOperation<NPC_Delivery>("AppearNpc", &NPC_Delivery::AppearNpc);
  ComponentRegistry::RegisterOperation<NPC_DessertCafe>("PlayUnlockAnimation", &NPC_DessertCafe::PlayUnlockAnimation);
  ComponentRegistry::RegisterOperation<NPC_DessertCafe>("SetTutorial", &NPC_DessertCafe::SetTutorial);
  ComponentRegistry::RegisterOperation<NPC_FoodMarketDesk>("ShotEffect", &NPC_FoodMarketDesk::ShotEffect);
  ComponentRegistry::RegisterOperation<NPC_Remodeling>("StartWaitingForPopupClose",
                                                       &NPC_Remodeling::StartWaitingForPopupClose);
}
