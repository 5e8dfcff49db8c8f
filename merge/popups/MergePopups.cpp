/*
 * Makes the merge popups known to the engine and to the popup system in one call. Component types
 * are registered under text names first, then each popup registers itself, and two advert rewards
 * get the functions that pay them. Nothing is opened or built here. The call belongs before the
 * first merge popup is requested and before an owed advert reward is to be paid.
 */
#include "merge/popups/MergePopups.h"

#include "core/rewards/OwedGrants.h"
#include "engine/core/ComponentRegistry.h"
#include "merge/popups/Box_MergeInventory.h"
#include "merge/popups/Box_MergeShop.h"
#include "merge/popups/Box_MergeStages.h"
#include "merge/popups/Box_PossibleMerges.h"
#include "merge/popups/MergeShopTutorialHandler.h"
#include "merge/popups/Panel_MergeShopItem.h"
#include "merge/popups/Popup_MergeEnergy.h"
#include "merge/popups/Popup_MergeInventory.h"
#include "merge/popups/Popup_MergeInventoryPurchase.h"
#include "merge/popups/Popup_MergeMissionAds.h"
#include "merge/popups/Popup_MergeMissionReroll.h"
#include "merge/popups/Popup_MergeShop.h"
#include "merge/popups/Popup_MergeShopConfirm.h"
#include "merge/popups/Popup_MergeStages.h"
#include "merge/popups/Popup_PossibleMerges.h"

void RegisterMergePopups() {
  using engine::ComponentRegistry;
  // Each name repeats the class name exactly. A new popup or box component needs its own line here
  // as well as its include above.
  ComponentRegistry::Register<Popup_MergeStages>("Popup_MergeStages");
  ComponentRegistry::Register<Box_MergeStages>("Box_MergeStages");
  ComponentRegistry::Register<Popup_PossibleMerges>("Popup_PossibleMerges");
  ComponentRegistry::Register<Box_PossibleMerges>("Box_PossibleMerges");
  ComponentRegistry::Register<Popup_MergeEnergy>("Popup_MergeEnergy");
  ComponentRegistry::Register<Popup_MergeMissionReroll>("Popup_MergeMissionReroll");
  ComponentRegistry::Register<Popup_MergeMissionAds>("Popup_MergeMissionAds");
  ComponentRegistry::Register<Popup_MergeShop>("Popup_MergeShop");
  ComponentRegistry::Register<Box_MergeShop>("Box_MergeShop");
  ComponentRegistry::Register<Popup_MergeShopConfirm>("Popup_MergeShopConfirm");
  ComponentRegistry::Register<Panel_MergeShopItem>("Panel_MergeShopItem");
  ComponentRegistry::Register<MergeShopTutorialHandler>("MergeShopTutorialHandler");
  ComponentRegistry::Register<Popup_MergeInventory>("Popup_MergeInventory");
  ComponentRegistry::Register<Box_MergeInventory>("Box_MergeInventory");
  ComponentRegistry::Register<Popup_MergeInventoryPurchase>("Popup_MergeInventoryPurchase");
  // Popup_MergeEnergy and Popup_MergeInventory, for instance, store a factory under their name
  // here; their layout is built when that factory runs.
  Popup_MergeStages::Register();
  Popup_MergeInventory::Register();
  Popup_MergeInventoryPurchase::Register();
  Popup_MergeEnergy::Register();
  // The kind text links an owed grant to its payer: the grant that OnShowRewardedAd creates
  // carries the same kAdvertKind, so it can be paid by this static function with no popup open.
  owed_grants::RegisterPayer(Popup_MergeEnergy::kAdvertKind, &Popup_MergeEnergy::PayAdvert);
  Popup_MergeMissionReroll::Register();
  Popup_MergeMissionAds::Register();
  owed_grants::RegisterPayer(Popup_MergeMissionAds::kAdvertKind, &Popup_MergeMissionAds::PayAdvertSkip);
  Popup_MergeShop::Register();
  Popup_MergeShopConfirm::Register();
  Popup_PossibleMerges::Register();
}
