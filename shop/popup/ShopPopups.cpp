/*
 * Makes the shop's popups and its tab component known to the engine in one call, mostly by handing
 * over to each popup's own Register.
 */
#include "shop/popup/ShopPopups.h"

#include "engine/core/ComponentRegistry.h"
#include "shop/popup/Popup_GoToShop.h"
#include "shop/popup/Popup_Shop.h"
#include "shop/popup/Popup_NotEnoughGoldScoop.h"
#include "shop/popup/Popup_Shop_NotEnough_Moneys.h"
#include "shop/popup/ShopCategory.h"
#include "shop/purchase/Popup_Shop_Purchase_Furniture.h"

void RegisterShopPopups() {
  using engine::ComponentRegistry;
  Popup_Shop::Register();
  Popup_GoToShop::Register();
  Popup_Shop_NotEnough_Moneys::Register();
  Popup_NotEnoughGoldScoop::Register();
  Popup_Shop_Purchase_Furniture::Register();
  // ShopCategory declares no Register of its own.
  ComponentRegistry::Register<ShopCategory>("ShopCategory");
}
