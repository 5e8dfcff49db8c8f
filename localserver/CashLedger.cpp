#include "localserver/CashLedger.h"

#include <sqlite3.h>

#include <mutex>
#include <string>

namespace localserver {
namespace {

// One prepared statement with bound values, finalized on every path.
class Stmt {
 public:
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
    if (s_) sqlite3_bind_text(s_, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
    return *this;
  }
  bool Row() { return s_ && sqlite3_step(s_) == SQLITE_ROW; }
  bool Done() {
    if (!s_) return false;
    int rc;
    while ((rc = sqlite3_step(s_)) == SQLITE_ROW) {
    }
    return rc == SQLITE_DONE;
  }
  int64_t Int(int col) const { return sqlite3_column_int64(s_, col); }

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
  return sqlite3_changes(store_.db_) == 1;
}

CashLedger::Result CashLedger::Apply(int64_t accountId, int64_t delta, const std::vector<DumpRecord>& dumps,
                                     int64_t now, int64_t* newBalance) {
  std::lock_guard lock(store_.mutex_);
  sqlite3* db = store_.db_;
  if (!Exec(db, "BEGIN IMMEDIATE")) return Result::StoreFailed;
  auto rollback = [db](Result r) {
    Exec(db, "ROLLBACK");
    return r;
  };

  int64_t balance = 0;
  {
    Stmt s(db, "SELECT diamonds FROM accounts WHERE id = ?1");
    s.Bind(1, accountId);
    if (!s.Row()) return rollback(Result::NoAccount);
    balance = s.Int(0);
  }
  if (delta < 0 && -delta > balance) return rollback(Result::NotEnough);
  if (delta > 0 && delta > kMaxBalance - balance) return rollback(Result::TooLarge);
  const int64_t updated = balance + delta;
  {
    Stmt s(db, "UPDATE accounts SET diamonds = ?1 WHERE id = ?2");
    if (!s.Bind(1, updated).Bind(2, accountId).Done()) return rollback(Result::StoreFailed);
  }
  if (!store_.WriteDumps(accountId, dumps, now)) return rollback(Result::StoreFailed);
  if (!Exec(db, "COMMIT")) return rollback(Result::StoreFailed);
  if (newBalance) *newBalance = updated;
  return Result::Applied;
}

}  // namespace localserver
