/*
 * Makes land expansion reachable by name: its components, the operations that can be called on
 * them and its confirm popup. It also connects the advert reward to the code that pays it.
 */
#include "housing/expansion/ExpansionTypes.h"

#include "core/rewards/OwedGrants.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "housing/expansion/PlacementAreaUpdater.h"
#include "housing/expansion/UI_PlacementArea.h"
#include "housing/popups/Popup_PlacementAreaConfirm.h"

void RegisterExpansionTypes() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<PlacementAreaUpdater>("PlacementAreaUpdater");
  // The extra template argument is the type of Init's reset parameter.
  ComponentRegistry::RegisterOperation<PlacementAreaUpdater, bool>("Init", &PlacementAreaUpdater::Init);
  ComponentRegistry::Register<UI_PlacementArea>("UI_PlacementArea");
  ComponentRegistry::RegisterOperation<UI_PlacementArea>("ShowPopup", &UI_PlacementArea::ShowPopup);
  ComponentRegistry::RegisterOperation<UI_PlacementArea>("Complete", &UI_PlacementArea::Complete);
  Popup_PlacementAreaConfirm::Register();
  // Ties the grant kind to its payer, which finds the updater itself and can pay the saved timer
  // when no updater is running.
  owed_grants::RegisterPayer(PlacementAreaUpdater::kAdvertKind, &PlacementAreaUpdater::PayAdvertSkip);
}
