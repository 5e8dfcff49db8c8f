#include "shop/packages/PackageTypes.h"

#include "shop/packages/NormalPackagePanels.h"
#include "shop/packages/Popup_IAPOpen.h"
#include "shop/packages/Popup_IAPPurchase.h"
#include "shop/packages/Popup_IAPSpecialPack.h"

void RegisterPackageTypes() {
  Popup_IAPPurchase::Register();
  Popup_IAPOpen::Register();
  ShopNomalPackagePanel::Register();
  Popup_IAPSpecialPack::Register();
}
