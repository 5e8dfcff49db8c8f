/*
 * Registers both component types, then ties prizes of kind kPrizeKind to PayPrize as their payer.
 */
#include "shop/roullet/RoulletTypes.h"

#include "core/rewards/OwedGrants.h"
#include "shop/roullet/Popup_CapsuleGacha.h"
#include "shop/roullet/ShopRoulletPanel.h"

void RegisterRoulletTypes() {
  ShopRoulletPanel::Register();
  Popup_CapsuleGacha::Register();
  owed_grants::RegisterPayer(ShopRoulletPanel::kPrizeKind, &ShopRoulletPanel::PayPrize);
}
