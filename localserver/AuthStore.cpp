#include "localserver/AuthStore.h"

#include <sqlite3.h>

#include <fmt/format.h>

#include <mutex>

#include "localserver/Store.h"

namespace localserver {

SqlStatement::SqlStatement(sqlite3* db, const char* sql) {
  if (!db || sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) stmt_ = nullptr;
}
SqlStatement::~SqlStatement() {
  if (stmt_) sqlite3_finalize(stmt_);
}
SqlStatement& SqlStatement::Bind(int i, int64_t v) {
  if (stmt_) sqlite3_bind_int64(stmt_, i, v);
  return *this;
}
SqlStatement& SqlStatement::Bind(int i, const std::string& v) {
  if (stmt_) sqlite3_bind_text(stmt_, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
  return *this;
}
bool SqlStatement::Step() { return stmt_ && sqlite3_step(stmt_) == SQLITE_ROW; }
bool SqlStatement::Run() {
  if (!stmt_) return false;
  int rc;
  while ((rc = sqlite3_step(stmt_)) == SQLITE_ROW) {
  }
  return rc == SQLITE_DONE;
}
int64_t SqlStatement::Int(int col) const { return sqlite3_column_int64(stmt_, col); }
std::string SqlStatement::Text(int col) const {
  const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, col));
  const int n = sqlite3_column_bytes(stmt_, col);
  return p ? std::string(p, static_cast<std::size_t>(n)) : std::string();
}

bool AuthStore::EnsureSchema() {
  std::lock_guard lock(store_.mutex_);
  return SqlStatement(store_.db_,
                      "CREATE TABLE IF NOT EXISTS auth_identities ("
                      " kind TEXT NOT NULL, ident TEXT NOT NULL, account_id INTEGER NOT NULL REFERENCES accounts(id),"
                      " created_at INTEGER NOT NULL, PRIMARY KEY (kind, ident))")
      .Run();
}

int64_t AuthStore::AccountFor(const std::string& kind, const std::string& ident, int64_t now, bool* created) {
  std::lock_guard lock(store_.mutex_);
  if (created) *created = false;
  {
    SqlStatement find(store_.db_, "SELECT account_id FROM auth_identities WHERE kind = ?1 AND ident = ?2");
    find.Bind(1, kind).Bind(2, ident);
    if (find.Step()) return find.Int(0);
  }
  if (!SqlStatement(store_.db_, "BEGIN IMMEDIATE").Run()) return 0;
  const int64_t account = store_.CreateAccount("Player", now);
  if (!account || !SqlStatement(store_.db_,
                                "INSERT INTO auth_identities (kind, ident, account_id, created_at) VALUES (?1, ?2, ?3, ?4)")
                        .Bind(1, kind)
                        .Bind(2, ident)
                        .Bind(3, account)
                        .Bind(4, now)
                        .Run()) {
    SqlStatement(store_.db_, "ROLLBACK").Run();
    return 0;
  }
  if (!SqlStatement(store_.db_, "COMMIT").Run()) return 0;
  if (created) *created = true;
  return account;
}

bool AuthStore::AccountExists(int64_t accountId) {
  std::lock_guard lock(store_.mutex_);
  SqlStatement s(store_.db_, "SELECT 1 FROM accounts WHERE id = ?1");
  s.Bind(1, accountId);
  return s.Step();
}

bool AuthStore::DeleteAccount(int64_t accountId) {
  std::lock_guard lock(store_.mutex_);
  static const char* const kDeletes[] = {
      "DELETE FROM dumps WHERE account_id = ?1",
      "DELETE FROM sessions WHERE account_id = ?1",
      "DELETE FROM rankings WHERE account_id = ?1",
      "DELETE FROM mails WHERE account_id = ?1",
      "DELETE FROM claims WHERE account_id = ?1",
      "DELETE FROM single_values WHERE account_id = ?1",
      "DELETE FROM auth_identities WHERE account_id = ?1",
      "DELETE FROM accounts WHERE id = ?1",
  };
  if (!SqlStatement(store_.db_, "BEGIN IMMEDIATE").Run()) return false;
  for (const char* sql : kDeletes) {
    SqlStatement s(store_.db_, sql);
    // A table that does not exist yet holds nothing of the account.
    if (!s.ok()) continue;
    if (!s.Bind(1, accountId).Run()) {
      SqlStatement(store_.db_, "ROLLBACK").Run();
      return false;
    }
  }
  return SqlStatement(store_.db_, "COMMIT").Run();
}

std::string AuthStore::SupportId(int64_t accountId) { return fmt::format("CS{:08d}", accountId); }

}  // namespace localserver
