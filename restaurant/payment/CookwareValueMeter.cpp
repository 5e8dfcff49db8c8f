/*
 * Listens for sale coins from Awake until OnDestroy and stores each amount with its time; every
 * Update drops the expired entries and shows the sum of the rest.
 */
#include "restaurant/payment/CookwareValueMeter.h"

#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"

void CookwareValueMeter::Awake() {
  _coinText = gameObject()->GetComponent<engine::ui::Text>();
  if (!Managers::Instance()) return;
  Managers::Observer().eCookwareCoinGain.Add(this, [this](engine::BigNumber value) { AddCoins(value); });
}

void CookwareValueMeter::OnDestroy() {
  if (Managers::Instance()) Managers::Observer().eCookwareCoinGain.Remove(this);
}

// Appending in time order keeps the oldest sale at the front, which lets Update stop at the first
// one still valid: at 100 s, a sale from 40 s goes and one from 41 s stays.
void CookwareValueMeter::AddCoins(const engine::BigNumber& value) {
  _coinHistory.emplace_back(value, engine::Time::timeAsDouble());
}

engine::BigNumber CookwareValueMeter::Total() const {
  engine::BigNumber sum(0);
  for (const auto& [coins, at] : _coinHistory) sum += coins;
  return sum;
}

void CookwareValueMeter::Update() {
  const double now = engine::Time::timeAsDouble();
  while (!_coinHistory.empty() && _coinHistory.front().second <= now - kWindowSeconds) _coinHistory.pop_front();
  if (engine::ui::Text* text = _coinText.Get()) text->SetText(TranslateHandler::ConvertValue(Total()));
}
