/*
 * Converts between a currency, its inventory number and its id text by scanning one table, so the
 * three lookups agree as long as each currency has one row there.
 */
#include "core/rewards/CurrencyIndex.h"

#include <array>
#include <utility>

namespace rewards {

namespace {

constexpr std::array<std::pair<std::string_view, CurrencyIndex>, 8> kCurrencies{{
    {"100", CurrencyIndex::Coin},
    {"101", CurrencyIndex::Diamond},
    {"102", CurrencyIndex::FishCoin},
    {"103", CurrencyIndex::Catnip},
    {"104", CurrencyIndex::Chur},
    {"105", CurrencyIndex::GoldScoop},
    {"106", CurrencyIndex::CoffeeBeans},
    {"107", CurrencyIndex::CatJelly},
}};

}  // namespace

CurrencyIndex CurrencyOf(std::string_view id) {
  for (const auto& [text, currency] : kCurrencies)
    if (text == id) return currency;
  return CurrencyIndex::None;
}

CurrencyIndex CurrencyOf(int32_t index) {
  for (const auto& [text, currency] : kCurrencies)
    if (static_cast<int32_t>(currency) == index) return currency;
  return CurrencyIndex::None;
}

std::string_view IdText(CurrencyIndex currency) {
  // The view points at a string literal in the table, so it stays valid after the call.
  for (const auto& [text, value] : kCurrencies)
    if (value == currency) return text;
  return {};
}

}  // namespace rewards
