#pragma once
// What a roulette prize is: a currency amount or one guest gift.
enum class RewardType : int { Currency = 0, Gift = 1 };
