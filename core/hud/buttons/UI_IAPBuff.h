#pragma once
// The bought-benefits strip: registers as UIManager::IAPBuff on its first frame and shows one icon
// per lasting benefit the purchase manager applies (advert removal; the cat-day buff's cooking
// speed and food price; the automatic balloon). ApplyIAP runs again after a bought product applies.
#include "core/widgets/UI_Button.h"
#include "engine/core/GameObject.h"
#include "engine/core/HandleJson.h"

class UI_IAPBuff : public UI_Button {
 public:
  engine::Handle<engine::GameObject> _iap_RemoveAD;
  engine::Handle<engine::GameObject> _iap_CookSpeed;
  engine::Handle<engine::GameObject> _iap_FoodPrice;
  engine::Handle<engine::GameObject> _iap_AutoBalloon;

  template <class V>
  void Visit(V& v) {
    UI_Button::Visit(v);
    v("_iap_RemoveAD", _iap_RemoveAD);
    v("_iap_CookSpeed", _iap_CookSpeed);
    v("_iap_FoodPrice", _iap_FoodPrice);
    v("_iap_AutoBalloon", _iap_AutoBalloon);
  }

  void Start() override;
  void ApplyIAP();
};
