#include "shop/roullet/RoulletTypes.h"

#include "shop/roullet/Popup_CapsuleGacha.h"
#include "shop/roullet/ShopRoulletPanel.h"

void RegisterRoulletTypes() {
  ShopRoulletPanel::Register();
  Popup_CapsuleGacha::Register();
}
