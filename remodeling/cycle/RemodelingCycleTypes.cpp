/*
 * Makes the remodel components known to the registry by name, then installs the popup factories
 * and the payer of the advert skip.
 */
#include "remodeling/cycle/RemodelingCycleTypes.h"

#include "core/rewards/OwedGrants.h"
#include "engine/core/ComponentRegistry.h"
#include "remodeling/cycle/Popup_Remodeling.h"
#include "remodeling/cycle/Popup_RemodelingSkipTime.h"
#include "remodeling/cycle/Popup_Remodeling_Confirm.h"
#include "remodeling/cycle/RemodelingPanel.h"
#include "remodeling/cycle/RemodelingTutorialHandler.h"

void RegisterRemodelingCycleTypes() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<Popup_Remodeling>("Popup_Remodeling");
  // An operation is a method reached by its text name, so renaming the string breaks callers that
  // the compiler cannot check.
  ComponentRegistry::RegisterOperation<Popup_Remodeling, const std::string&>("SelectCategory",
                                                                            &Popup_Remodeling::SelectCategory);
  ComponentRegistry::Register<RemodelingPanel>("RemodelingPanel");
  ComponentRegistry::RegisterOperation<RemodelingPanel>("Init", &RemodelingPanel::Init);
  ComponentRegistry::Register<Popup_Remodeling_Confirm>("Popup_Remodeling_Confirm");
  ComponentRegistry::Register<Popup_RemodelingSkipTime>("Popup_RemodelingSkipTime");
  ComponentRegistry::Register<RemodelingTutorialHandler>("RemodelingTutorialHandler");
  Popup_Remodeling::Register();
  Popup_Remodeling_Confirm::Register();
  Popup_RemodelingSkipTime::Register();
  // A grant carries its kind as text and no function. The kind here must be the one OnViewAD
  // writes into its grant, or the skip finds no payer.
  owed_grants::RegisterPayer(Popup_RemodelingSkipTime::kAdvertKind, &Popup_RemodelingSkipTime::PayAdvertSkip);
}
