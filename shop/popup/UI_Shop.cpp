/*
 * Publishes the shop button on UIManager, where other code finds it.
 */
#include "shop/popup/UI_Shop.h"

#include "core/Managers.h"
#include "core/UIManager.h"

void UI_Shop::Awake() { Managers::UI().Shop = this; }
