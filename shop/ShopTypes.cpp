#include "shop/ShopTypes.h"

#include "shop/gacha/Popup_Gacha.h"

void RegisterShopTypes() { Popup_Gacha::Register(); }
