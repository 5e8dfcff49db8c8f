/*
 * Copies the purchase manager's flags onto icon objects; the strip keeps no copy, so a repeated
 * ApplyIAP brings the icons up to date.
 */
#include "core/hud/buttons/UI_IAPBuff.h"

#include "core/Managers.h"
#include "core/UIManager.h"
#include "server/IAPManager.h"

void UI_IAPBuff::Start() {
  UI_Button::Start();
  Managers::UI().IAPBuff = this;
  ApplyIAP();
}

void UI_IAPBuff::ApplyIAP() {
  const IAPManager& iap = Managers::IAP();
  const auto show = [](const engine::Handle<engine::GameObject>& icon, bool on) {
    if (engine::GameObject* go = icon.Get()) go->SetActive(on);
  };
  show(_iap_RemoveAD, iap.Apply_RemoveAD);
  // One flag drives two icons, so cooking speed and food price show and hide together.
  show(_iap_CookSpeed, iap.Apply_CatDay_Buff);
  show(_iap_FoodPrice, iap.Apply_CatDay_Buff);
  show(_iap_AutoBalloon, iap.Apply_AutoBalloon);
}
