#pragma once
// The signature of a store purchase: what lets a game server check that the store itself completed
// a purchase of a product, under a transaction id, for an account. The store signs
// "<account>\n<product id>\n<transaction id>" with its Ed25519 private key; the receipt is the
// signature as lower-case hex. The server checks it with the store's public key, which signs
// nothing: a game that holds only the public key cannot make a receipt, and a receipt names its
// account, so no other account can present it.
//   const std::string receipt = SignReceipt(privatePem, "42", "shop.pack.1", "9f3c...");
//   VerifyReceipt(publicPem, "42", "shop.pack.1", "9f3c...", receipt);  // true
// Keys are PEM texts ("PRIVATE KEY" / "PUBLIC KEY").
#include <string>
#include <string_view>

namespace engine::platform {

// Empty when the key is no Ed25519 private key.
std::string SignReceipt(std::string_view privateKeyPem, std::string_view account, std::string_view productId,
                        std::string_view transactionId);
// False for a key that is no Ed25519 public key and for an empty or malformed receipt.
bool VerifyReceipt(std::string_view publicKeyPem, std::string_view account, std::string_view productId,
                   std::string_view transactionId, std::string_view receipt);
// The public half of a private key, as PEM; empty when the key is no Ed25519 private key.
std::string PublicKeyOf(std::string_view privateKeyPem);
// A fresh transaction id: 128 random bits from the system's cryptographic source, as 32
// lower-case hex digits. Never repeats across devices, restored backups or runs.
std::string NewTransactionId();

}  // namespace engine::platform
