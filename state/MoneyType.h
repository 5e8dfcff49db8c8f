#pragma once
// The money kinds of the wallet.

enum class MoneyType : int {
  Coin = 0,
  Diamond = 1,
  FishCoin = 2,
  GoldScoop = 3,
  Chur = 4,
  Catnip = 5,
  CoffeeBeans = 6,
  CatJelly = 7,
  RandomGift = 8,
  Energy = 9,
  EventCurrency = 10,
};
