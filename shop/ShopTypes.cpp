/*
 * Gathers the registrations of the gacha, set, preview, salesman and delivery parts in one call,
 * and names Popup_Gacha::PayBonus as the function that pays owed grants of the gacha's bonus kind.
 */
#include "shop/ShopTypes.h"

#include "core/rewards/OwedGrants.h"
#include "shop/delivery/Popup_Delivery.h"
#include "shop/gacha/Popup_Gacha.h"
#include "shop/gacha/Popup_GachaLevel.h"
#include "shop/preview/PreviewTypes.h"
#include "shop/salesman/Popup_Salesman.h"
#include "shop/sets/SetPopups.h"

void RegisterShopTypes() {
  Popup_Gacha::Register();
  owed_grants::RegisterPayer(Popup_Gacha::kBonusKind, &Popup_Gacha::PayBonus);
  Popup_GachaLevelUp::Register();
  Popup_GachaLevelInfo::Register();
  RegisterSetPopups();
  RegisterPreviewTypes();
  Popup_Salesman::Register();
  Popup_Delivery::Register();
}
