/*
 * Gathers the registrations of the package popups, panels and boxes behind one call, so that they
 * can be created by name afterwards. It must run before the first of these screens is requested.
 */
#include "shop/packages/PackageTypes.h"

#include "core/rewards/OwedGrants.h"
#include "shop/packages/Box_Shop_SpecialPackage_Customize.h"
#include "shop/packages/CostumePackagePanels.h"
#include "shop/packages/EventPackages.h"
#include "shop/packages/Popup_IAPComplete.h"
#include "shop/packages/NormalPackagePanels.h"
#include "shop/packages/Popup_IAPOpen.h"
#include "shop/packages/Popup_IAPPurchase.h"
#include "shop/packages/Popup_IAPPurchase_Customize.h"
#include "shop/packages/Popup_IAPSpecialPack.h"
#include "shop/packages/Popup_Shop_SpecialPackage.h"
#include "shop/packages/SpecialPackagePanels.h"

void RegisterPackageTypes() {
  Popup_IAPPurchase::Register();
  Popup_IAPPurchase_Customize::Register();
  Popup_IAPOpen::Register();
  Popup_IAPComplete::Register();
  costume_packages::Register();
  ShopNomalPackagePanel::Register();
  Popup_IAPSpecialPack::Register();
  ShopSpecialPackagePanel::Register();
  Popup_Shop_SpecialPackage::Register();
  Box_Shop_SpecialPackage_Customize::Register();
  Popup_TokenEventPackage::Register();
  // This ties a function, not a screen, to a kind: PayAdvert becomes the payer for owed grants
  // stored under kAdvertKind.
  owed_grants::RegisterPayer(Box_TokenEventPackageAD::kAdvertKind, &Box_TokenEventPackageAD::PayAdvert);
}
