#pragma once
// The local server's check of a store purchase (the session cookie is needed):
//   "shop/purchase"  JSON: {"product": id, "transaction": id, "receipt": signature, "dump": [...]}
//                    -> {"player_cash": {"cash": n}, "diamonds": d}
// The receipt must be the store's signature of the session's account (its id as decimal digits),
// the product and the transaction (engine/platform/StoreReceipt.h), checked with the store's public
// key content/server/store_public_key.pem; the private key lives with the store stand-in, never in
// the content. A checked purchase is kept under its transaction: the same account presenting it
// again for the same product is answered 409 "ALREADY_CLAIMED" (granted before), anyone else 403
// "TRANSACTION_OF_ANOTHER"; in the same step the product's diamonds are paid and the records the
// purchase changes (the dump, as for the cash calls) are stored.
//
// What a product grants is content/server/products.json's "grants": {"<product id>": {"table":
// "ShopPackage" | "EventPackage" | "ShopMoneySlot", "index": n}}: its diamonds are the "Currency"
// 101 rewards of that package row's "Reward", or a money slot's "Reward_Num" when its "Money" is 1
// (diamonds). A product without a grant is refused (400 "UNKNOWN_PRODUCT"), a receipt that does not
// match (403 "INVALID_RECEIPT").
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace localserver {

class Store;
class Routes;

// What the product of a grant entry pays in diamonds, read from the static tables below
// tablesDir; none when the table or the row is missing.
std::optional<int64_t> ProductDiamonds(const std::string& tablesDir, const std::string& table, int64_t index);

// False (and the reason) when the products file is there but cannot be read.
bool RegisterPurchaseEndpoints(Routes& routes, Store& store, const std::string& contentRoot,
                               std::function<int64_t()> nowSeconds, std::string* error = nullptr);

}  // namespace localserver
