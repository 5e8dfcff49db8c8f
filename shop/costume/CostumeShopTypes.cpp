/*
 * Registers the costume panel and names PayAdvert as the payer for rotations owed from an advert.
 */
#include "shop/costume/CostumeShopTypes.h"

#include "core/rewards/OwedGrants.h"
#include "shop/costume/Popup_RotationConfirm_Customize.h"
#include "shop/costume/ShopCostumePanel.h"

void RegisterCostumeShopTypes() {
  ShopCostumePanel::Register();
  owed_grants::RegisterPayer(Popup_RotationConfirm_Customize::kAdvertKind, &Popup_RotationConfirm_Customize::PayAdvert);
}
