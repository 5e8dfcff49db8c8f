/*
 * Reads and changes diamond balances, claim counts and purchase records through the store's SQLite
 * connection, holding the store's mutex while it does. Apply moves a balance by a delta and,
 * inside one savepoint, counts the claim if one is given, updates the balance and writes the
 * dumps, so a refusal at any step takes back the steps before it. Purchase opens an outer
 * savepoint, records the transaction and pays through Apply, whose own savepoint nests inside.
 * Because Purchase holds the mutex when it calls Apply, which locks it again, that mutex has to
 * stay recursive.
 */
#include "localserver/CashLedger.h"

#include <sqlite3.h>

#include <mutex>
#include <string>

namespace localserver {
namespace {

// One prepared statement with bound values, finalized on every path.
class Stmt {
 public:
  // A failed prepare leaves the statement null; Bind then does nothing, and Row and Done return
  // false, so callers see one plain failure. Int and Text have no such check and may only be
  // called after Row has returned true.
  Stmt(sqlite3* db, const char* sql) {
    if (!db || sqlite3_prepare_v2(db, sql, -1, &s_, nullptr) != SQLITE_OK) s_ = nullptr;
  }
  ~Stmt() {
    if (s_) sqlite3_finalize(s_);
  }
  Stmt(const Stmt&) = delete;
  Stmt& operator=(const Stmt&) = delete;

  Stmt& Bind(int i, int64_t v) {
    if (s_) sqlite3_bind_int64(s_, i, v);
    return *this;
  }
  Stmt& Bind(int i, const std::string& v) {
    // SQLITE_TRANSIENT makes SQLite take its own copy, so the string need not outlive this call.
    if (s_) sqlite3_bind_text(s_, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
    return *this;
  }
  bool Row() { return s_ && sqlite3_step(s_) == SQLITE_ROW; }
  bool Done() {
    if (!s_) return false;
    int rc;
    // Steps past any rows, so that only a statement run to its end counts as done; a constraint
    // violation or a busy database gives false.
    while ((rc = sqlite3_step(s_)) == SQLITE_ROW) {
    }
    return rc == SQLITE_DONE;
  }
  int64_t Int(int col) const { return sqlite3_column_int64(s_, col); }
  std::string Text(int col) const {
    const unsigned char* text = sqlite3_column_text(s_, col);
    return text ? std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(sqlite3_column_bytes(s_, col)))
                : std::string();
  }

 private:
  sqlite3_stmt* s_ = nullptr;
};

bool Exec(sqlite3* db, const char* sql) { return Stmt(db, sql).Done(); }

}  // namespace

std::optional<int64_t> CashLedger::Balance(int64_t accountId) {
  std::lock_guard lock(store_.mutex_);
  Stmt s(store_.db_, "SELECT diamonds FROM accounts WHERE id = ?1");
  s.Bind(1, accountId);
  if (!s.Row()) return std::nullopt;
  return s.Int(0);
}

bool CashLedger::SetBalance(int64_t accountId, int64_t balance) {
  if (balance < 0 || balance > kMaxBalance) return false;
  std::lock_guard lock(store_.mutex_);
  Stmt s(store_.db_, "UPDATE accounts SET diamonds = ?1 WHERE id = ?2");
  if (!s.Bind(1, balance).Bind(2, accountId).Done()) return false;
  // An UPDATE that matches no row still completes, so only the changed row count tells an unknown
  // account from a stored balance.
  return sqlite3_changes(store_.db_) == 1;
}

namespace {

int64_t CountClaim(sqlite3* db, int64_t accountId, const std::string& reason, const std::string& key, int64_t period) {
  Stmt s(db, "SELECT count FROM claims WHERE account_id = ?1 AND reason = ?2 AND claim_key = ?3 AND period = ?4");
  s.Bind(1, accountId).Bind(2, reason).Bind(3, key).Bind(4, period);
  return s.Row() ? s.Int(0) : 0;
}

bool Purchased(sqlite3* db, int64_t accountId, const std::string& productId) {
  Stmt s(db, "SELECT 1 FROM purchases WHERE account_id = ?1 AND product = ?2");
  s.Bind(1, accountId).Bind(2, productId);
  return s.Row();
}

}  // namespace

int64_t CashLedger::ClaimCount(int64_t accountId, const std::string& reason, const std::string& key, int64_t period) {
  std::lock_guard lock(store_.mutex_);
  return CountClaim(store_.db_, accountId, reason, key, period);
}

bool CashLedger::HasPurchased(int64_t accountId, const std::string& productId) {
  std::lock_guard lock(store_.mutex_);
  return Purchased(store_.db_, accountId, productId);
}

CashLedger::Result CashLedger::Purchase(int64_t accountId, const std::string& transactionId,
                                        const std::string& productId, int64_t diamonds,
                                        const std::vector<DumpRecord>& dumps, int64_t now, int64_t* newBalance) {
  std::lock_guard lock(store_.mutex_);
  sqlite3* db = store_.db_;
  {
    Stmt seen(db, "SELECT account_id, product FROM purchases WHERE transaction_id = ?1");
    seen.Bind(1, transactionId);
    if (seen.Row()) return seen.Int(0) == accountId && seen.Text(1) == productId ? Result::AlreadyClaimed : Result::NotYours;
  }
  if (!Exec(db, "SAVEPOINT purchase")) return Result::StoreFailed;
  // ROLLBACK TO undoes the work but leaves the savepoint open; without the RELEASE the transaction
  // would stay open after the refusal.
  auto rollback = [db](Result r) {
    Exec(db, "ROLLBACK TO purchase");
    Exec(db, "RELEASE purchase");
    return r;
  };
  {
    Stmt s(db, "INSERT INTO purchases (transaction_id, account_id, product, diamonds, at) VALUES (?1, ?2, ?3, ?4, ?5)");
    if (!s.Bind(1, transactionId).Bind(2, accountId).Bind(3, productId).Bind(4, diamonds).Bind(5, now).Done())
      return rollback(Result::StoreFailed);
  }
  // Apply's release only merges its work into the outer savepoint. When it refuses, the purchase
  // row goes too, so the same transaction can be presented again later.
  const Result paid = Apply(accountId, diamonds, dumps, now, newBalance);
  if (paid != Result::Applied) return rollback(paid);
  if (!Exec(db, "RELEASE purchase")) return rollback(Result::StoreFailed);
  return Result::Applied;
}

CashLedger::Result CashLedger::Apply(int64_t accountId, int64_t delta, const std::vector<DumpRecord>& dumps,
                                     int64_t now, int64_t* newBalance, const Claim* claim) {
  std::lock_guard lock(store_.mutex_);
  sqlite3* db = store_.db_;
  // Inside a purchase the savepoint is already open: a nested savepoint of its own.
  if (!Exec(db, "SAVEPOINT cash")) return Result::StoreFailed;
  auto rollback = [db](Result r) {
    Exec(db, "ROLLBACK TO cash");
    Exec(db, "RELEASE cash");
    return r;
  };

  // Counted before the balance is looked at; a later refusal such as TooLarge or NoAccount rolls
  // the count back, so a claim that paid nothing is not used up.
  if (claim) {
    if (!claim->requiredProduct.empty() && !Purchased(db, accountId, claim->requiredProduct))
      return rollback(Result::NotPurchased);
    // With times 2, the first call reads 0 and inserts a count of 1, the second reads 1 and raises
    // it to 2, and the third reads 2 and is refused.
    const int64_t paid = CountClaim(db, accountId, claim->reason, claim->key, claim->period);
    if (paid >= claim->times) return rollback(Result::AlreadyClaimed);
    Stmt s(db,
           "INSERT INTO claims (account_id, reason, claim_key, period, count, last_at) VALUES (?1, ?2, ?3, ?4, 1, ?5) "
           "ON CONFLICT (account_id, reason, claim_key, period) DO UPDATE SET count = count + 1, last_at = ?5");
    if (!s.Bind(1, accountId).Bind(2, claim->reason).Bind(3, claim->key).Bind(4, claim->period).Bind(5, now).Done())
      return rollback(Result::StoreFailed);
  }

  int64_t balance = 0;
  {
    Stmt s(db, "SELECT diamonds FROM accounts WHERE id = ?1");
    s.Bind(1, accountId);
    if (!s.Row()) return rollback(Result::NoAccount);
    balance = s.Int(0);
  }
  if (delta < 0 && -delta > balance) return rollback(Result::NotEnough);
  // Compares with the room left instead of adding first, so a huge delta cannot overflow the sum.
  if (delta > 0 && delta > kMaxBalance - balance) return rollback(Result::TooLarge);
  const int64_t updated = balance + delta;
  {
    Stmt s(db, "UPDATE accounts SET diamonds = ?1 WHERE id = ?2");
    if (!s.Bind(1, updated).Bind(2, accountId).Done()) return rollback(Result::StoreFailed);
  }
  if (!store_.WriteDumps(accountId, dumps, now)) return rollback(Result::StoreFailed);
  if (!Exec(db, "RELEASE cash")) return rollback(Result::StoreFailed);
  if (newBalance) *newBalance = updated;
  return Result::Applied;
}

}  // namespace localserver
