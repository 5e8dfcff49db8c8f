/*
 * Binds the fever's component types to the names they are known by in the component registry, then
 * runs the two popups' own Register step. Two of the components also expose a method as a named
 * operation, so it can be reached by string instead of by a direct call.
 */
#include "remodeling/fever/RemodelingFeverTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "remodeling/fever/Box_RemodelingBalloon.h"
#include "remodeling/fever/Popup_Remodeling_Fever.h"
#include "remodeling/fever/Popup_Remodeling_Fever_Complete.h"
#include "remodeling/fever/RemodelingFeverCompleteTutorialHandler.h"
#include "remodeling/fever/RemodelingFeverTutorialHandler.h"

void RegisterRemodelingFeverTypes() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<Popup_Remodeling_Fever>("Popup_Remodeling_Fever");
  // The string is the key the operation is filed under, so renaming the method leaves that key
  // working, while changing the string breaks whoever looks it up.
  ComponentRegistry::RegisterOperation<Popup_Remodeling_Fever>("PauseBalloon", &Popup_Remodeling_Fever::PauseBalloon);
  ComponentRegistry::Register<Box_RemodelingBalloon>("Box_RemodelingBalloon");
  ComponentRegistry::RegisterOperation<Box_RemodelingBalloon>("TouchBalloon", &Box_RemodelingBalloon::TouchBalloon);
  ComponentRegistry::Register<Popup_Remodeling_Fever_Complete>("Popup_Remodeling_Fever_Complete");
  ComponentRegistry::Register<RemodelingFeverTutorialHandler>("RemodelingFeverTutorialHandler");
  ComponentRegistry::Register<RemodelingFeverCompleteTutorialHandler>("RemodelingFeverCompleteTutorialHandler");
  Popup_Remodeling_Fever::Register();
  Popup_Remodeling_Fever_Complete::Register();
}
