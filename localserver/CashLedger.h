#pragma once
// The diamond balances of the local server's accounts. A change of the balance and the record
// dumps that came with it are stored in one SQLite transaction: both or neither. So are the
// ledger's rows that make a grant pay once: a claim counted against its rule (the account, the
// reason, what tells the claim apart and its period), and a store purchase checked by the server
// (its transaction, which no account can present twice).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "localserver/Store.h"

namespace localserver {

class CashLedger {
 public:
  // Balances stay exact in every JSON reader.
  static constexpr int64_t kMaxBalance = 9007199254740991;  // 2^53 - 1

  enum class Result { Applied, NotEnough, TooLarge, NoAccount, StoreFailed, AlreadyClaimed, NotPurchased, NotYours };

  // One grant's place in the ledger: paid at most times times per key and period, and only to an
  // account holding a checked purchase of requiredProduct when it is set.
  struct Claim {
    std::string reason;
    std::string key;
    int64_t period = 0;
    int64_t times = 1;
    std::string requiredProduct;
  };

  explicit CashLedger(Store& store) : store_(store) {}

  std::optional<int64_t> Balance(int64_t accountId);
  // Sets the balance outright (tests and tools); false for an unknown account or a value outside
  // 0 .. kMaxBalance.
  bool SetBalance(int64_t accountId, int64_t balance);
  // Adds delta (negative for a spend) and stores the dumps, in one transaction. A spend above the
  // balance or a balance beyond kMaxBalance changes nothing. newBalance is set when applied.
  // With a claim, the claim is counted in the same transaction; a claim paid times times already
  // (AlreadyClaimed) or lacking its purchase (NotPurchased) changes nothing.
  Result Apply(int64_t accountId, int64_t delta, const std::vector<DumpRecord>& dumps, int64_t now,
               int64_t* newBalance = nullptr, const Claim* claim = nullptr);
  // A store purchase the server has checked: recorded under its transaction with the product's
  // diamonds and the dumps, in one transaction. A transaction recorded before changes nothing: it is
  // AlreadyClaimed for the account and product it was recorded for, NotYours for any other.
  Result Purchase(int64_t accountId, const std::string& transactionId, const std::string& productId, int64_t diamonds,
                  const std::vector<DumpRecord>& dumps, int64_t now, int64_t* newBalance = nullptr);
  // How often the claim has been paid in its period; whether the account holds a checked purchase.
  int64_t ClaimCount(int64_t accountId, const std::string& reason, const std::string& key, int64_t period);
  bool HasPurchased(int64_t accountId, const std::string& productId);

 private:
  Store& store_;
};

}  // namespace localserver
