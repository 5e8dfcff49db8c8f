/*
 * Makes delete mode known to the engine and the popup system. Its components are registered under
 * their class names, and its two popups also register a factory that builds their object tree in
 * code.
 */
#include "housing/deletemode/DeleteModeTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "housing/deletemode/Box_DeleteMode.h"
#include "housing/deletemode/Btn_DeleteModeState.h"
#include "housing/deletemode/Btn_SelectALL.h"
#include "housing/deletemode/DeleteModeController.h"
#include "housing/deletemode/Popup_DeleteFurnitureConfirm.h"
#include "housing/deletemode/Popup_DeleteMode.h"

void RegisterDeleteModeTypes() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<DeleteModeController>("DeleteModeController");
  ComponentRegistry::Register<Btn_DeleteModeState>("Btn_DeleteModeState");
  ComponentRegistry::Register<Box_DeleteMode>("Box_DeleteMode");
  ComponentRegistry::Register<Btn_SelectALL>("Btn_SelectALL");
  ComponentRegistry::Register<Popup_DeleteMode>("Popup_DeleteMode");
  ComponentRegistry::Register<Popup_DeleteFurnitureConfirm>("Popup_DeleteFurnitureConfirm");
  // Separate from the component names above: these hand PopupFacility the functions that create
  // the popups.
  Popup_DeleteMode::Register();
  Popup_DeleteFurnitureConfirm::Register();
}
