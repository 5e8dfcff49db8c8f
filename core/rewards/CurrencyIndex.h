#pragma once
// The currency rows of the player inventory (content/tables/PlayerInventory.json, Index 100 to
// 107). A reward's id text names one when it is exactly that row's index ("101"); rewards read it
// once into RewardData::currency, and grant roads and screens compare against these names.
#include <cstdint>
#include <string_view>

enum class CurrencyIndex : int32_t {
  None = 0,
  Coin = 100,  // paid as minutes (or "h"/"m" text) of coin income by most grant roads
  Diamond = 101,
  FishCoin = 102,
  Catnip = 103,
  Chur = 104,
  GoldScoop = 105,
  CoffeeBeans = 106,
  CatJelly = 107,  // "EventRelease_Currency"
};

namespace rewards {

// The currency an id text names, matched exactly ("101", not " 101" or "+101"); None for any other
// text.
CurrencyIndex CurrencyOf(std::string_view id);
// The currency an inventory index names; None for any other index.
CurrencyIndex CurrencyOf(int32_t index);
// The id text of a currency ("100" to "107"); empty for None.
std::string_view IdText(CurrencyIndex currency);

}  // namespace rewards
