#pragma once
// The roulette outside the shop ("CapsuleGacha", from the main screen's capsule button): a popup
// holding its own roulette panel, initialised each time the popup starts. Hide closes once;
// ForcedHide always closes.
#include "core/popups/PopupLayout.h"

class ShopRoulletPanel;

class Popup_CapsuleGacha : public SystemPopup {
 public:
  Popup_CapsuleGacha() : SystemPopup("CapsuleGacha") {}

  ShopRoulletPanel* _roulletPanel = nullptr;

  void OnEnable() override;
  void Update() override;
  void Hide() override;

  static void Register();

 private:
  bool _starting = false;
};
