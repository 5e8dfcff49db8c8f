#include "shop/costume/CostumeShopTypes.h"

#include "shop/costume/ShopCostumePanel.h"

void RegisterCostumeShopTypes() { ShopCostumePanel::Register(); }
