#pragma once
// The cafe screen's coffee-bean counter: registered as UIManager::CoffeeBeans while enabled (the
// last enabled counter wins), it redraws on every gain or use of coffee beans and ignores every
// other money. A tap opens nothing.
#include "core/hud/UI_Currency.h"

class UI_CoffeeBeans : public UI_Currency {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void TryShowPopup() override {}
  // Only for CoffeeBeans: the balance as a formatted big number, in the language's font.
  void UpdateText(MoneyType type) override;
};
