#pragma once
// Stand-in of the phone's store purchases: a list of configured products (id, price, currency
// code, title) and purchases whose outcome a test or the runner sets (complete, failed, cancelled;
// complete by default). A purchase is answered in a later frame, exactly once, with a transaction
// id of its own; the store records every purchase asked for and every answer given.
//   Store::SetProducts({{"shop.pack.1", 4.99, "USD", "Pack"}});
//   Store::SetOutcome("shop.pack.1", PurchaseOutcome::Cancelled);
//   Store::Purchase("shop.pack.1", "42", [](const PurchaseResult& r) { ... });
//
// As a phone's store does, it keeps every completed purchase until the game finishes it (once the
// game's server has granted it): a purchase the game did not finish, because it quit or crashed
// first, is still listed by Unfinished at the next start. With a state file the list survives the
// process. A purchase is started for an account (the game's player id, as a store's purchase
// carries the app's account id) and completes with a fresh random transaction id and the store's
// receipt: the account, product and transaction signed with the store's private key
// (StoreReceipt.h), which a game server checks with the public key. A kept purchase that names no
// account, or whose receipt the store's key does not check, is dropped when the file is read.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::platform {

struct StoreProduct {
  std::string id;
  double price = 0;
  std::string currencyCode;
  std::string title;
};

enum class PurchaseOutcome { Complete, Failed, Cancelled };
const char* PurchaseOutcomeName(PurchaseOutcome outcome);

struct PurchaseResult {
  std::string productId;
  // The account the purchase was made for.
  std::string account;
  PurchaseOutcome outcome = PurchaseOutcome::Failed;
  // Unique per purchase; empty when the purchase did not complete.
  std::string transactionId;
  // The store's signature of the account, the product and the transaction; empty when not complete.
  std::string receipt;
  // Why a purchase failed ("unknown product", the configured reason), empty otherwise.
  std::string error;
};

using PurchaseCallback = std::function<void(const PurchaseResult&)>;

class Store {
 public:
  static void SetProducts(std::vector<StoreProduct> products);
  static const std::vector<StoreProduct>& Products();
  // The configured product, or null.
  static const StoreProduct* FindProduct(std::string_view productId);

  // The outcome of later purchases: of every product, or of one product (which wins).
  static void SetOutcome(PurchaseOutcome outcome, std::string error = {});
  static void SetOutcome(const std::string& productId, PurchaseOutcome outcome, std::string error = {});

  // Starts a purchase for the account; done runs in a later frame. An unknown product fails; without
  // a signing key a purchase completes with an empty receipt.
  static void Purchase(const std::string& productId, const std::string& account, PurchaseCallback done);
  // Purchases started and not yet answered.
  static int Pending();

  // What was asked and answered, in order.
  static const std::vector<std::string>& Requested();
  static const std::vector<PurchaseResult>& Answers();

  // The store's Ed25519 private key (PEM) that completed purchases are signed with.
  static void SetSigningKey(std::string privateKeyPem);
  // The stand-in's own key file, beside its code and apart from the game's content.
  static std::string DefaultSigningKeyFile();
  // Keeps the unfinished purchases in this file: read now (a missing or unreadable file starts
  // empty; a purchase that names no account or that the store's key does not sign is dropped),
  // written after every change. Empty: in memory only.
  static void SetStateFile(std::string path);
  // Completed purchases not yet finished, oldest first: every account's, and one account's.
  static std::vector<PurchaseResult> Unfinished();
  static std::vector<PurchaseResult> Unfinished(const std::string& account);
  // The game has granted the purchase: it is no longer listed. False for an unknown transaction.
  static bool Finish(const std::string& transactionId);

  // Forgets products, outcomes, records, pending and unfinished purchases and the state file (the
  // keys stay).
  static void Clear();
};

}  // namespace engine::platform
