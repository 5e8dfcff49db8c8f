/*
 * Makes the celebrity screens known to the engine: first the component types under their names,
 * then the popups' own registration, which adds the factories that build their layouts in code. It
 * has to run before one of these popups is requested by name.
 */
#include "restaurant/popups/CelebPopups.h"

#include "engine/core/ComponentRegistry.h"
#include "restaurant/popups/Box_CelebInfo.h"
#include "restaurant/popups/Box_CelebRecruit.h"
#include "restaurant/popups/CelebInfoTutorialHandler.h"
#include "restaurant/popups/CelebRecruitTutorialHandler.h"
#include "restaurant/popups/Popup_CelebInfo.h"
#include "restaurant/popups/Popup_CelebPurchaseConfirm.h"
#include "restaurant/popups/Popup_CelebRecruit.h"
#include "restaurant/popups/Popup_CelebUnlocked.h"

void RegisterCelebPopups() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<Popup_CelebRecruit>("Popup_CelebRecruit");
  ComponentRegistry::Register<Box_CelebRecruit>("Box_CelebRecruit");
  ComponentRegistry::Register<Popup_CelebInfo>("Popup_CelebInfo");
  ComponentRegistry::Register<Box_CelebInfo>("Box_CelebInfo");
  ComponentRegistry::Register<Popup_CelebPurchaseConfirm>("Popup_CelebPurchaseConfirm");
  ComponentRegistry::Register<Popup_CelebUnlocked>("Popup_CelebUnlocked");
  ComponentRegistry::Register<CelebRecruitTutorialHandler>("CelebRecruitTutorialHandler");
  ComponentRegistry::Register<CelebInfoTutorialHandler>("CelebInfoTutorialHandler");
  // Popup_CelebRecruit adds just a factory, as it fills itself in OnEnable; the other three also
  // register an Init operation that unpacks its arguments from a tuple.
  Popup_CelebRecruit::Register();
  Popup_CelebInfo::Register();
  Popup_CelebPurchaseConfirm::Register();
  Popup_CelebUnlocked::Register();
}
