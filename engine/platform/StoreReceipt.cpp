/*
 * Signs and checks purchase receipts with Ed25519 through OpenSSL, and makes random transaction
 * ids. SignReceipt and VerifyReceipt both build their message with SignedText, so the two agree
 * only while its layout stays the same. Receipts travel as lowercase hex. Failures come back as an
 * empty string or false rather than an exception, and callers must test for them.
 */
#include "engine/platform/StoreReceipt.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace engine::platform {
namespace {

// These deleters let the functions below return early without leaking OpenSSL objects.
struct KeyFree {
  void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct BioFree {
  void operator()(BIO* b) const { BIO_free(b); }
};
struct MdFree {
  void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;
using Bio = std::unique_ptr<BIO, BioFree>;
using MdContext = std::unique_ptr<EVP_MD_CTX, MdFree>;

constexpr std::size_t kSignatureBytes = 64;

// An Ed25519 key from its PEM text: the private key or the public one; null for anything else.
Key ReadKey(std::string_view pem, bool isPrivate) {
  if (pem.empty()) return nullptr;
  // The BIO reads the caller's text in place without copying it, so the text must outlive it, as
  // it does within this function.
  Bio bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())));
  if (!bio) return nullptr;
  Key key(isPrivate ? PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr)
                    : PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr));
  // PEM can hold other key types, such as RSA; they are refused here so that later code deals with
  // Ed25519 alone.
  if (!key || EVP_PKEY_id(key.get()) != EVP_PKEY_ED25519) return nullptr;
  return key;
}

// Joins the fields with newlines so their borders count: without them, account "4" with product
// "2x" would read the same as "42" with "x". Changing the layout invalidates receipts already
// kept.
std::string SignedText(std::string_view account, std::string_view productId, std::string_view transactionId) {
  std::string text;
  text.reserve(account.size() + productId.size() + transactionId.size() + 2);
  text.append(account).append("\n").append(productId).append("\n").append(transactionId);
  return text;
}

std::string Hex(const unsigned char* bytes, std::size_t n) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(n * 2);
  for (std::size_t i = 0; i < n; ++i) {
    // High half first: byte 0xA7 gives 10 and 7, written "a7".
    hex.push_back(kHex[bytes[i] >> 4]);
    hex.push_back(kHex[bytes[i] & 0xF]);
  }
  return hex;
}

// Reverses Hex and accepts lowercase digits only: "a7" becomes 10 << 4 | 7 = 167, while "A7" or an
// odd length gives nullopt. Empty text gives an empty list, which VerifyReceipt rejects by its
// size.
std::optional<std::vector<unsigned char>> FromHex(std::string_view hex) {
  auto digit = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
  };
  if (hex.size() % 2 != 0) return std::nullopt;
  std::vector<unsigned char> bytes(hex.size() / 2);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const int hi = digit(hex[2 * i]), lo = digit(hex[2 * i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    bytes[i] = static_cast<unsigned char>(hi << 4 | lo);
  }
  return bytes;
}

}  // namespace

std::string SignReceipt(std::string_view privateKeyPem, std::string_view account, std::string_view productId,
                        std::string_view transactionId) {
  const Key key = ReadKey(privateKeyPem, true);
  MdContext context(EVP_MD_CTX_new());
  // The digest argument stays null because Ed25519 hashes internally. For the same reason the
  // message is signed in a single call, not in pieces.
  if (!key || !context || EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1) return {};
  const std::string text = SignedText(account, productId, transactionId);
  std::array<unsigned char, kSignatureBytes> signature{};
  // Passes in the buffer's capacity and comes back as the number of bytes written.
  std::size_t length = signature.size();
  if (EVP_DigestSign(context.get(), signature.data(), &length, reinterpret_cast<const unsigned char*>(text.data()),
                     text.size()) != 1)
    return {};
  return Hex(signature.data(), length);
}

bool VerifyReceipt(std::string_view publicKeyPem, std::string_view account, std::string_view productId,
                   std::string_view transactionId, std::string_view receipt) {
  const auto signature = FromHex(receipt);
  // A well-formed receipt is 128 hex digits, which makes 64 bytes.
  if (!signature || signature->size() != kSignatureBytes) return false;
  const Key key = ReadKey(publicKeyPem, false);
  MdContext context(EVP_MD_CTX_new());
  if (!key || !context || EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1) return false;
  const std::string text = SignedText(account, productId, transactionId);
  // OpenSSL returns 1 for a match alone; a mismatch and an error both become false.
  return EVP_DigestVerify(context.get(), signature->data(), signature->size(),
                          reinterpret_cast<const unsigned char*>(text.data()), text.size()) == 1;
}

std::string PublicKeyOf(std::string_view privateKeyPem) {
  const Key key = ReadKey(privateKeyPem, true);
  Bio bio(BIO_new(BIO_s_mem()));
  if (!key || !bio || PEM_write_bio_PUBKEY(bio.get(), key.get()) != 1) return {};
  char* data = nullptr;
  // The data still belongs to the BIO, so it is copied into a string before the BIO is freed on
  // return.
  const long length = BIO_get_mem_data(bio.get(), &data);
  return length > 0 ? std::string(data, static_cast<std::size_t>(length)) : std::string();
}

// Sixteen random bytes become 32 hex digits. An empty result means the generator failed, and the
// store then fails the purchase.
std::string NewTransactionId() {
  std::array<unsigned char, 16> bytes{};
  if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) return {};
  return Hex(bytes.data(), bytes.size());
}

}  // namespace engine::platform
