/*
 * Keeps the currency counters in step with the wallet. Enabling a counter registers it and starts
 * it listening for its own currency; a wallet report then comes in through UpdateText, which reads
 * the balance from GameManager and shows it. The base class holds this flow, and the subclasses
 * supply the currency, the text and the UIManager property.
 */
#include "core/hud/UI_CurrencyCounters.h"

#include "core/Managers.h"
#include "core/UIManager.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/text/Format.h"
#include "state/GameManager.h"

namespace {

std::string Whole(double value) { return engine::text::FormatFixed(value, 0); }

}  // namespace

void UI_CurrencyCounter::OnEnable() {
  Register();
  ListenToWallet(OwnType());
}

// Ends the listening only. The UIManager property keeps pointing at this counter while it is
// disabled.
void UI_CurrencyCounter::OnDisable() { StopListeningToWallet(); }

void UI_CurrencyCounter::UpdateText(MoneyType type) {
  // A report for Coin reaching the Diamond counter stops here, without rebuilding its text.
  if (type != OwnType()) return;
  ShowAmount(AmountText());
}

std::string UI_Coin::AmountText() const { return TranslateHandler::ConvertValue(Managers::Game().Coin()); }
std::string UI_Diamond::AmountText() const { return Whole(Managers::Game().Diamond()); }
std::string UI_FishCoin::AmountText() const { return Whole(Managers::Game().FishCoin()); }
std::string UI_GoldScoop::AmountText() const { return Whole(Managers::Game().GoldScoop()); }
std::string UI_Chur::AmountText() const { return TranslateHandler::ConvertValue(Managers::Game().Chur()); }
std::string UI_Catnip::AmountText() const { return Whole(Managers::Game().Catnip()); }
std::string UI_CatJelly::AmountText() const { return Whole(Managers::Game().CatJelly()); }

void UI_Coin::Register() { Managers::UI().Coin = this; }
void UI_Diamond::Register() { Managers::UI().Diamond = this; }
void UI_FishCoin::Register() { Managers::UI().FishCoin = this; }
void UI_GoldScoop::Register() { Managers::UI().GoldScoop = this; }
void UI_Chur::Register() { Managers::UI().Chur = this; }
void UI_Catnip::Register() { Managers::UI().Catnip = this; }
