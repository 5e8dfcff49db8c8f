/*
 * Keeps one text value per account and key in a table of the Store's own database, using its
 * connection and its mutex. Every method takes the lock before it prepares a statement and holds
 * it until it returns, so a transaction in Set is not mixed with another thread's calls.
 */
#include "localserver/SingleStore.h"

#include <mutex>
#include <set>

#include "localserver/AuthStore.h"
#include "localserver/Store.h"

namespace localserver {

// Can be run on every start. The primary key over account and key is what the ON CONFLICT clause
// in Set relies on.
bool SingleStore::EnsureSchema() {
  std::lock_guard lock(store_.mutex_);
  return SqlStatement(store_.db_,
                      "CREATE TABLE IF NOT EXISTS single_values ("
                      " account_id INTEGER NOT NULL REFERENCES accounts(id), key TEXT NOT NULL, value TEXT NOT NULL,"
                      " updated_at INTEGER NOT NULL, PRIMARY KEY (account_id, key))")
      .Run();
}

std::vector<std::pair<std::string, std::string>> SingleStore::All(int64_t accountId) {
  std::lock_guard lock(store_.mutex_);
  std::vector<std::pair<std::string, std::string>> out;
  // The column compares by bytes, so "B" sorts before "a".
  SqlStatement s(store_.db_, "SELECT key, value FROM single_values WHERE account_id = ?1 ORDER BY key");
  s.Bind(1, accountId);
  while (s.Step()) out.emplace_back(s.Text(0), s.Text(1));
  return out;
}

std::vector<std::pair<std::string, std::string>> SingleStore::Get(int64_t accountId,
                                                                  const std::vector<std::string>& keys) {
  std::lock_guard lock(store_.mutex_);
  std::vector<std::pair<std::string, std::string>> out;
  std::set<std::string> seen;
  for (const auto& key : keys) {
    // The insert reports false for a key already seen: b, a, b is answered as b, a.
    if (!seen.insert(key).second) continue;
    SqlStatement s(store_.db_, "SELECT value FROM single_values WHERE account_id = ?1 AND key = ?2");
    s.Bind(1, accountId).Bind(2, key);
    if (s.Step()) out.emplace_back(key, s.Text(0));
  }
  return out;
}

bool SingleStore::Set(int64_t accountId, const std::vector<std::pair<std::string, std::string>>& values, int64_t now) {
  std::lock_guard lock(store_.mutex_);
  // Takes SQLite's write lock up front, so a busy database fails here, before any row is written.
  // An empty list commits nothing and still returns true.
  if (!SqlStatement(store_.db_, "BEGIN IMMEDIATE").Run()) return false;
  for (const auto& [key, value] : values) {
    SqlStatement s(store_.db_,
                   "INSERT INTO single_values (account_id, key, value, updated_at) VALUES (?1, ?2, ?3, ?4)"
                   " ON CONFLICT (account_id, key) DO UPDATE SET value = excluded.value, updated_at = excluded.updated_at");
    if (!s.Bind(1, accountId).Bind(2, key).Bind(3, value).Bind(4, now).Run()) {
      SqlStatement(store_.db_, "ROLLBACK").Run();
      return false;
    }
  }
  return SqlStatement(store_.db_, "COMMIT").Run();
}

}  // namespace localserver
