/*
 * Passes registration to ShopSpecialSalePanel::Register, which also registers the popups.
 */
#include "shop/specialsale/SpecialSaleTypes.h"

#include "shop/specialsale/ShopSpecialSalePanel.h"

void RegisterSpecialSaleTypes() { ShopSpecialSalePanel::Register(); }
