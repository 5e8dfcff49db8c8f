/*
 * Ties component classes, operations and popup factories to the text names by which they are made
 * and called, all in one function to be run before a customisation popup is opened.
 */
#include "world/customize/CustomizePopups.h"

#include "core/rewards/OwedGrants.h"
#include "engine/core/ComponentRegistry.h"
#include "world/customize/Box_Customize.h"
#include "world/customize/Box_CustomizeSlot.h"
#include "world/customize/Box_FirstCustomize.h"
#include "world/customize/CustomizeCategory.h"
#include "world/customize/Popup_Customize.h"
#include "world/customize/Popup_CustomizeSlotPurchase.h"
#include "world/customize/Popup_FirstCustomize.h"
#include "world/customize/Popup_FirstCustomizeConfirm.h"
#include "world/customize/UI_Customize.h"

void RegisterCustomizePopups() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<Box_Customize>("Box_Customize");
  ComponentRegistry::Register<Box_CustomizeSlot>("Box_CustomizeSlot");
  ComponentRegistry::Register<Box_FirstCustomize>("Box_FirstCustomize");
  ComponentRegistry::Register<CustomizeCategory>("CustomizeCategory");
  ComponentRegistry::Register<UI_Customize>("UI_Customize");
  // SetAD in the costume popup sends "CheckNotice" as text, so the strings here have to stay equal
  // to the ones senders use.
  ComponentRegistry::RegisterOperation<UI_Customize>("CheckNotice", &UI_Customize::CheckNotice);
  ComponentRegistry::RegisterOperation<UI_Customize>("OnPress", &UI_Customize::OnPress);
  Popup_Customize::Register();
  // A grant booked by ViewAD carries this kind and no function, so the payer is what turns it into
  // a costume.
  owed_grants::RegisterPayer(Popup_Customize::kAdvertKind, &Popup_Customize::PayAdvert);
  Popup_CustomizeSlotPurchase::Register();
  Popup_FirstCustomize::Register();
  Popup_FirstCustomizeConfirm::Register();
}
