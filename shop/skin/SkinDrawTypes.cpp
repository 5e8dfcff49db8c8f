/*
 * Registers the station-skin draw through its shop tab, whose Register also brings in the bonus
 * bar and the reveal popup.
 */
#include "shop/skin/SkinDrawTypes.h"

#include "shop/skin/ShopCookwareSkinPanel.h"

void RegisterSkinDrawTypes() { ShopCookwareSkinPanel::Register(); }
