#pragma once
// The diamond balances of the local server's accounts. A change of the balance and the record
// dumps that came with it are stored in one SQLite transaction: both or neither.
#include <cstdint>
#include <optional>
#include <vector>

#include "localserver/Store.h"

namespace localserver {

class CashLedger {
 public:
  // Balances stay exact in every JSON reader.
  static constexpr int64_t kMaxBalance = 9007199254740991;  // 2^53 - 1

  enum class Result { Applied, NotEnough, TooLarge, NoAccount, StoreFailed };

  explicit CashLedger(Store& store) : store_(store) {}

  std::optional<int64_t> Balance(int64_t accountId);
  // Sets the balance outright (tests and tools); false for an unknown account or a value outside
  // 0 .. kMaxBalance.
  bool SetBalance(int64_t accountId, int64_t balance);
  // Adds delta (negative for a spend) and stores the dumps, in one transaction. A spend above the
  // balance or a balance beyond kMaxBalance changes nothing. newBalance is set when applied.
  Result Apply(int64_t accountId, int64_t delta, const std::vector<DumpRecord>& dumps, int64_t now,
               int64_t* newBalance = nullptr);

 private:
  Store& store_;
};

}  // namespace localserver
