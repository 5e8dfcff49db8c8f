/*
 * Takes over the shared CoffeeBeans slot when enabled and redraws from the game's current balance,
 * so the counter holds no amount of its own.
 */
#include "merge/ui/UI_CoffeeBeans.h"

#include "core/Managers.h"
#include "core/UIManager.h"
#include "data/handlers/TranslateHandler.h"
#include "state/GameManager.h"

void UI_CoffeeBeans::OnEnable() {
  Managers::UI().CoffeeBeans = this;
  ListenToWallet(MoneyType::CoffeeBeans);
}

void UI_CoffeeBeans::OnDisable() { StopListeningToWallet(); }

void UI_CoffeeBeans::UpdateText(MoneyType type) {
  if (type != MoneyType::CoffeeBeans) return;
  ShowAmount(TranslateHandler::ConvertValue(engine::BigNumber(Managers::Game().CoffeeBeans())));
}
