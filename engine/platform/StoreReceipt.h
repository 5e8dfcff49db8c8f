#pragma once
// The signature of a store purchase: what lets a game server check, with the store's receipt key,
// that the store itself completed a purchase of a product under a transaction id. The signature is
// the HMAC-SHA256 of "<product id>\n<transaction id>" under the key, written as lower-case hex.
//   const std::string sig = SignReceipt(key, "shop.pack.1", "TX1.ab12");
//   VerifyReceipt(key, "shop.pack.1", "TX1.ab12", sig);  // true
#include <string>
#include <string_view>

namespace engine::platform {

std::string SignReceipt(std::string_view key, std::string_view productId, std::string_view transactionId);
// Compares in constant time; false for an empty key or signature.
bool VerifyReceipt(std::string_view key, std::string_view productId, std::string_view transactionId,
                   std::string_view signature);

}  // namespace engine::platform
