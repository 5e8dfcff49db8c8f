/*
 * Enters the cafe screen's components in the engine's ComponentRegistry under string names, along
 * with a few methods that can be run by name. It creates no widget itself: Popup_DessertCafe adds
 * its parts directly when it builds the screen.
 */
#include "merge/ui/MergeWidgets.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "merge/ui/DessertCafeTutorialHandler.h"
#include "merge/ui/MergeBoardView.h"
#include "merge/ui/MergeEnergyForField.h"
#include "merge/ui/MergeEnergyForPopup.h"
#include "merge/ui/MergeItemInfoPanel.h"
#include "merge/ui/MergeItemWrappingPaper.h"
#include "merge/ui/MergeMission.h"
#include "merge/ui/MergeMissionItem.h"
#include "merge/ui/MergeMissionView.h"
#include "merge/ui/MergeSlotView.h"
#include "merge/ui/Popup_DessertCafe.h"
#include "merge/ui/UI_CoffeeBeans.h"
#include "merge/ui/UI_EventCurrency.h"
#include "merge/ui/UI_MergeInventory.h"
#include "merge/ui/UI_MergeLevel.h"

// Each string repeats its class name and serves as the key, so renaming a class means deciding
// whether the key changes with it.
void RegisterMergeWidgets() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<UI_CoffeeBeans>("UI_CoffeeBeans");
  ComponentRegistry::Register<UI_MergeLevel>("UI_MergeLevel");
  // The key is spelled exactly like the method, and a lookup has to use that same spelling.
  ComponentRegistry::RegisterOperation<UI_MergeLevel>("OnSeletected", &UI_MergeLevel::OnSeletected);
  ComponentRegistry::Register<UI_EventCurrency>("UI_EventCurrency");
  ComponentRegistry::Register<MergeEnergyForField>("MergeEnergyForField");
  ComponentRegistry::RegisterOperation<MergeEnergyForField>("Initialize", &MergeEnergyForField::Initialize);
  ComponentRegistry::RegisterOperation<MergeEnergyForField>("StopTimeKeeper", &MergeEnergyForField::StopTimeKeeper);
  ComponentRegistry::RegisterOperation<MergeEnergyForField>("OnShowPossibleMergesPopup",
                                                            &MergeEnergyForField::OnShowPossibleMergesPopup);
  ComponentRegistry::Register<MergeEnergyForPopup>("MergeEnergyForPopup");
  ComponentRegistry::Register<MergeBoardView>("MergeBoardView");
  ComponentRegistry::Register<MergeSlotView>("MergeSlotView");
  ComponentRegistry::Register<MergeItemInfoPanel>("MergeItemInfoPanel");
  ComponentRegistry::Register<MergeItemWrappingPaper>("MergeItemWrappingPaper");
  ComponentRegistry::Register<MergeMission>("MergeMission");
  ComponentRegistry::Register<MergeMissionItem>("MergeMissionItem");
  ComponentRegistry::Register<MergeMissionView>("MergeMissionView");
  ComponentRegistry::Register<DessertCafeTutorialHandler>("DessertCafeTutorialHandler");
  ComponentRegistry::Register<UI_MergeInventory>("UI_MergeInventory");
  ComponentRegistry::Register<Popup_DessertCafe>("Popup_DessertCafe");
  // Registering the component type above is not enough to open the popup: this call adds its
  // "ChangePanel" operation and the factory that builds it under the key "Popup_DessertCafe".
  Popup_DessertCafe::Register();
}
