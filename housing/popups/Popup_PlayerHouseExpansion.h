#pragma once
// Buying the next floor of the player's house ("PlayerHouseExpansion"): floors 2, 3 and 4 cost 200,
// 500 and 1000 diamonds. The server takes the price with the player record as it will be (one more
// floor, "Player" dump); once it accepts, the apartment adds the floor and the popup closes. A
// refusal leaves the popup open.
#include "core/popups/PopupLayout.h"

namespace engine::ui {
class Text;
}

class Popup_PlayerHouseExpansion : public SystemPopup {
 public:
  static constexpr int kPrice_2F = 200;
  static constexpr int kPrice_3F = 500;
  static constexpr int kPrice_4F = 1000;

  Popup_PlayerHouseExpansion() : SystemPopup("PlayerHouseExpansion") {}

  engine::ui::Text* _priceTMP = nullptr;

  void Start() override { Init(); }
  void OnEnable() override;
  void Init();
  void TryExpansion();
  void PurchaseComplete();
  int Price() const { return _price; }

  static void Register();

 private:
  int _price = 0;
};
