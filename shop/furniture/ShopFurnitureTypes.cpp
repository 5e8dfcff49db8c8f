/*
 * Passes the registration on to ShopFurnitureSetPanel, which does the work.
 */
#include "shop/furniture/ShopFurnitureTypes.h"

#include "shop/furniture/ShopFurnitureSetPanel.h"

void RegisterShopFurnitureTypes() { ShopFurnitureSetPanel::Register(); }
