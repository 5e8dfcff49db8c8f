/*
 * Runs three Register calls; the panel's own call also registers the box component, so no box
 * appears here.
 */
#include "shop/currency/CurrencyShopTypes.h"

#include "shop/currency/Popup_Purchase_Currency.h"
#include "shop/currency/Popup_Shop_Complete_Moneys.h"
#include "shop/currency/ShopMoneysPanel.h"

void RegisterCurrencyShopTypes() {
  ShopMoneysPanel::Register();
  Popup_Purchase_Currency::Register();
  Popup_Shop_Complete_Moneys::Register();
}
