/*
 * Shows or hides a shop panel by switching its whole object.
 */
#include "shop/popup/ShopPanel.h"

#include "engine/core/GameObject.h"

void ShopPanel::Enable() { gameObject()->SetActive(true); }

void ShopPanel::Disable() { gameObject()->SetActive(false); }
