#include "engine/platform/StoreReceipt.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <array>

namespace engine::platform {

std::string SignReceipt(std::string_view key, std::string_view productId, std::string_view transactionId) {
  std::string message;
  message.reserve(productId.size() + transactionId.size() + 1);
  message.append(productId).append("\n").append(transactionId);
  std::array<unsigned char, EVP_MAX_MD_SIZE> mac{};
  unsigned int length = 0;
  if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(message.data()),
            message.size(), mac.data(), &length))
    return {};
  static constexpr char kHex[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(length * 2);
  for (unsigned int i = 0; i < length; ++i) {
    hex.push_back(kHex[mac[i] >> 4]);
    hex.push_back(kHex[mac[i] & 0xF]);
  }
  return hex;
}

bool VerifyReceipt(std::string_view key, std::string_view productId, std::string_view transactionId,
                   std::string_view signature) {
  if (key.empty() || signature.empty()) return false;
  const std::string expected = SignReceipt(key, productId, transactionId);
  return !expected.empty() && expected.size() == signature.size() &&
         CRYPTO_memcmp(expected.data(), signature.data(), expected.size()) == 0;
}

}  // namespace engine::platform
