#pragma once
// The grant of a bought package's contents, read from the package tables: what a store product
// gives, the records its rewards change (sent with the purchase's check) and the grant itself. It
// needs no shop screen: a purchase resumed at the next start pays through it too.
#include <cstdint>
#include <string>
#include <vector>

#include "core/rewards/RewardData.h"
#include "data/model/PackageTableRow.h"
#include "server/DumpData.h"

namespace package_grant {

// Grants a package's rewards with cause: currencies and items by inventory id (coins may be
// written "30m" or "2h"), furniture, furniture sets (one of each piece), costumes and costume sets,
// decorations, profile pictures and event tokens. "IAP" rewards are benefits read from the package
// records and grant nothing here, and diamonds are the server's: a bought package's come with the
// server's check of its purchase.
void Grant(const std::vector<RewardData>& rewards, const std::string& cause);

// What a store product gives, read from its table row: a shop or event package by its number, a
// diamond package of the currency tab by its money slot.
struct ProductContents {
  int32_t number = 0;
  bool isEvent = false;
  bool isCurrency = false;
  PackageTableRow row;
  std::vector<RewardData> rewards;
  std::string cause;  // "IAP_" + the package's code
  // The rewards come with the purchase; a step pack's paid step gives them at its claim, and a
  // diamond package's diamonds are the server's alone.
  bool grantedWithPurchase = false;
};
ProductContents ContentsOf(const std::string& productId);
// The records the rewards change, as they will be: the device's lists copied, each kind once, in
// the form the server keeps (furniture and costumes compressed). Diamonds change no record.
Dump RewardRecords(const std::vector<RewardData>& rewards);

}  // namespace package_grant
