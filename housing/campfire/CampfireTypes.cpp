/*
 * Ties the campfire's classes to the names they are looked up by, and adds its cell template, its
 * popups and the payer for skips earned by an advert. Call it before anything asks for these by
 * name.
 */
#include "housing/campfire/CampfireTypes.h"

#include "core/rewards/OwedGrants.h"
#include "engine/core/ComponentRegistry.h"
#include "housing/campfire/CampfireFurnitureBoxView.h"
#include "housing/campfire/NPC_Campfire.h"
#include "housing/campfire/Popup_Campfire.h"
#include "housing/campfire/Popup_CampfireSkipTime.h"

void RegisterCampfireTypes() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<NPC_Campfire>("NPC_Campfire");
  ComponentRegistry::RegisterOperation<NPC_Campfire>("CheckState", &NPC_Campfire::CheckState);
  ComponentRegistry::Register<Popup_Campfire>("Popup_Campfire");
  ComponentRegistry::Register<CampfireCategory>("CampfireCategory");
  ComponentRegistry::Register<CampfireFurnitureBoxView>("CampfireFurnitureBoxView");
  ComponentRegistry::Register<Box_CampfireFurniture>("Box_CampfireFurniture");
  ComponentRegistry::Register<CampfireFurnitureScrollIndex>("CampfireFurnitureScrollIndex");
  // The list reaches a cell's row filling through this string, so the name has to stay in step
  // with its callers.
  ComponentRegistry::RegisterOperation<CampfireFurnitureScrollIndex, int>("ScrollCellIndex",
                                                                           &CampfireFurnitureScrollIndex::ScrollCellIndex);
  CampfireFurnitureBoxView::RegisterCellTemplate();
  ComponentRegistry::Register<Box_SelectedCampfire>("Box_SelectedCampfire");
  Popup_Campfire::Register();
  ComponentRegistry::Register<Popup_CampfireSkipTime>("Popup_CampfireSkipTime");
  Popup_CampfireSkipTime::Register();
  // Links the grant kind to the function that pays it, so an owed skip can be settled by its kind.
  owed_grants::RegisterPayer(Popup_CampfireSkipTime::kAdvertKind, &Popup_CampfireSkipTime::PayAdvertSkip);
}
