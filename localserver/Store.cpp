/*
 * Owns the SQLite connection and runs the server's statements on it. A typical call takes the
 * recursive mutex, prepares a Statement, binds its values, steps it and copies the columns out
 * before the Statement is finalized. The private helpers Prepare, Exec and WriteDumps take no lock
 * and count on the caller holding it. Open has to succeed first, since it makes the connection and
 * the tables the other calls use.
 */
#include "localserver/Store.h"

#include <sqlite3.h>

#include <random>
#include <set>

#include "engine/time/DateTime.h"

namespace localserver {

// One prepared statement; values are always bound, never spliced into the text.
class Store::Statement {
 public:
  // A failed prepare leaves stmt_ null. Bind then does nothing and Step and Run return false, so a
  // whole chain can be checked once, at its end.
  Statement(sqlite3* db, const char* sql) {
    if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) stmt_ = nullptr;
  }
  ~Statement() {
    if (stmt_) sqlite3_finalize(stmt_);
  }
  // The source is left null so that only one of the two objects finalizes the statement.
  Statement(Statement&& o) noexcept : stmt_(o.stmt_) { o.stmt_ = nullptr; }
  Statement(const Statement&) = delete;

  bool ok() const { return stmt_ != nullptr; }
  // Parameter positions count from 1, while the column numbers of Int, IsNull and Text count from
  // 0.
  Statement& Bind(int i, int64_t v) {
    if (stmt_) sqlite3_bind_int64(stmt_, i, v);
    return *this;
  }
  Statement& Bind(int i, const std::string& v) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so v may be gone before the statement is
    // stepped. The explicit size keeps zero bytes inside the text.
    if (stmt_) sqlite3_bind_text(stmt_, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
    return *this;
  }
  // No value is stored as NULL, which stays distinct from an empty text; AuditLines tells the two
  // apart again with IsNull.
  Statement& Bind(int i, const std::optional<std::string>& v) {
    if (!stmt_) return *this;
    if (v) return Bind(i, *v);
    sqlite3_bind_null(stmt_, i);
    return *this;
  }
  // True while a row is there.
  bool Step() { return stmt_ && sqlite3_step(stmt_) == SQLITE_ROW; }
  // Runs to the end; true when the statement completed.
  bool Run() {
    if (!stmt_) return false;
    int rc;
    while ((rc = sqlite3_step(stmt_)) == SQLITE_ROW) {
    }
    return rc == SQLITE_DONE;
  }
  // The column readers do not test stmt_, so they may be called only after Step has returned true.
  int64_t Int(int col) const { return sqlite3_column_int64(stmt_, col); }
  bool IsNull(int col) const { return sqlite3_column_type(stmt_, col) == SQLITE_NULL; }
  std::string Text(int col) const {
    // The text is fetched before its length because this call may convert the value, and the
    // length must be that of the converted form: the integer 120 reads as "120" with 3 bytes.
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, col));
    const int n = sqlite3_column_bytes(stmt_, col);
    return p ? std::string(p, static_cast<std::size_t>(n)) : std::string();
  }

 private:
  sqlite3_stmt* stmt_ = nullptr;
};

namespace {

// Run in order on every Open. Existing tables are left as they are, so a column added to one of
// these texts does not reach a database that already has the table.
const char* const kSchema[] = {
    "CREATE TABLE IF NOT EXISTS accounts ("
    " id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL, created_at INTEGER NOT NULL,"
    " diamonds INTEGER NOT NULL DEFAULT 0)",
    "CREATE TABLE IF NOT EXISTS sessions ("
    " token TEXT PRIMARY KEY, account_id INTEGER NOT NULL REFERENCES accounts(id), created_at INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS dumps ("
    " account_id INTEGER NOT NULL REFERENCES accounts(id), key TEXT NOT NULL, version INTEGER NOT NULL,"
    " data TEXT NOT NULL, updated_at INTEGER NOT NULL, PRIMARY KEY (account_id, key))",
    "CREATE TABLE IF NOT EXISTS audit ("
    " id INTEGER PRIMARY KEY AUTOINCREMENT, account_id INTEGER NOT NULL, type TEXT NOT NULL, value TEXT NOT NULL,"
    " user_data TEXT, at INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS mails ("
    " id INTEGER PRIMARY KEY AUTOINCREMENT, account_id INTEGER NOT NULL, title TEXT NOT NULL, content TEXT NOT NULL,"
    " text_param TEXT NOT NULL DEFAULT '', reward_type INTEGER NOT NULL DEFAULT 0,"
    " reward_code TEXT NOT NULL DEFAULT '', reward_value TEXT NOT NULL DEFAULT '',"
    " send_at INTEGER NOT NULL, expire_at INTEGER NOT NULL, claimed INTEGER NOT NULL DEFAULT 0)",
    "CREATE TABLE IF NOT EXISTS events ("
    " id INTEGER PRIMARY KEY, action_type TEXT NOT NULL, reward_type TEXT NOT NULL, reward_id INTEGER NOT NULL,"
    " start_at INTEGER NOT NULL, end_at INTEGER NOT NULL, payload TEXT NOT NULL DEFAULT '')",
    "CREATE TABLE IF NOT EXISTS rankings ("
    " account_id INTEGER NOT NULL REFERENCES accounts(id), type TEXT NOT NULL, score INTEGER NOT NULL,"
    " updated_at INTEGER NOT NULL, PRIMARY KEY (account_id, type))",
    // The grants paid against their rules, and the store purchases the server has checked (kept when
    // their account goes: a transaction is never presented twice).
    "CREATE TABLE IF NOT EXISTS claims ("
    " account_id INTEGER NOT NULL REFERENCES accounts(id), reason TEXT NOT NULL, claim_key TEXT NOT NULL,"
    " period INTEGER NOT NULL, count INTEGER NOT NULL, last_at INTEGER NOT NULL,"
    " PRIMARY KEY (account_id, reason, claim_key, period))",
    "CREATE TABLE IF NOT EXISTS purchases ("
    " transaction_id TEXT PRIMARY KEY, account_id INTEGER NOT NULL, product TEXT NOT NULL,"
    " diamonds INTEGER NOT NULL, at INTEGER NOT NULL)",
    // Facts about the store itself, such as the moment it was first created.
    "CREATE TABLE IF NOT EXISTS store_info (name TEXT PRIMARY KEY, value INTEGER NOT NULL)",
    "PRAGMA user_version = 1",
};


// FNV-1a, 64 bits.
void Mix(uint64_t& h, std::string_view s) {
  // Reading the bytes as unsigned keeps those above 127 from being sign-extended into the upper
  // bits of the hash.
  for (unsigned char c : s) {
    h ^= c;
    h *= 1099511628211ull;
  }
  // Without a separator the fields "ab", "c" and "a", "bc" would feed the same bytes and hash
  // alike.
  h ^= 0x1f;  // field separator
  h *= 1099511628211ull;
}

}  // namespace

std::string RandomToken() {
  static const char* kHex = "0123456789abcdef";
  std::random_device rd;
  std::string t;
  // Eight draws give four digits each, 32 in all. The digits come from the low 16 bits, lowest
  // first: a draw ending in 0x1234 adds "4321".
  for (int i = 0; i < 8; ++i) {
    uint32_t v = rd();
    for (int j = 0; j < 4; ++j) {
      t.push_back(kHex[v & 15]);
      v >>= 4;
    }
  }
  return t;
}

Store::Store() = default;
Store::~Store() { Close(); }

Store::Statement Store::Prepare(const char* sql) { return Statement(db_, sql); }

// The temporary statement is finalized when the expression ends, so none stays open on the
// connection between calls.
bool Store::Exec(const char* sql) { return Prepare(sql).Run(); }

bool Store::Open(const std::string& path, std::string* error) {
  std::lock_guard lock(mutex_);
  // Drops an earlier connection along with its account hooks, so OnAccountCreated has to be called
  // after Open. Close locks the mutex a second time here, which works because it is recursive.
  Close();
  if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                      nullptr) != SQLITE_OK) {
    // SQLite usually hands out a connection even when opening fails, and the message lives in it,
    // so it is read before Close releases it.
    if (error) *error = db_ ? sqlite3_errmsg(db_) : "cannot open the database";
    Close();
    return false;
  }
  // A statement that meets another connection's lock retries for up to 2 seconds before it fails
  // as busy.
  sqlite3_busy_timeout(db_, 2000);
  // SQLite sets this per connection and has it off by default; without it the REFERENCES clauses
  // of the schema would not be enforced.
  Exec("PRAGMA foreign_keys = ON");
  // A commit goes to the write-ahead log without waiting for the disk: a killed server loses
  // nothing, and a play-through's hundreds of small writes do not each wait for a sync.
  Exec("PRAGMA journal_mode = WAL");
  Exec("PRAGMA synchronous = NORMAL");
  for (const char* sql : kSchema) {
    if (!Exec(sql)) {
      if (error) *error = sqlite3_errmsg(db_);
      Close();
      return false;
    }
  }
  return true;
}

void Store::Close() {
  std::lock_guard lock(mutex_);
  // This variant accepts statements that are not yet finalized and puts off the real close until
  // they are. The null below makes a second Close, such as the destructor's, skip this step.
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
  accountHooks_.clear();
}

int64_t Store::CreatedAt(int64_t now) {
  std::lock_guard lock(mutex_);
  // Only the first call leaves its time: after CreatedAt(100), CreatedAt(200) still returns 100.
  // If the row cannot be read, the caller's own time is returned.
  Prepare("INSERT OR IGNORE INTO store_info (name, value) VALUES ('created_at', ?1)").Bind(1, now).Run();
  auto s = Prepare("SELECT value FROM store_info WHERE name = 'created_at'");
  return s.Step() ? s.Int(0) : now;
}

int64_t Store::CreateAccount(const std::string& name, int64_t now) {
  std::lock_guard lock(mutex_);
  auto s = Prepare("INSERT INTO accounts (name, created_at) VALUES (?1, ?2)");
  // 0 marks a failure and cannot be mistaken for an account, since the generated ids start at 1.
  if (!s.Bind(1, name).Bind(2, now).Run()) return 0;
  // Read before the hooks run, because a row inserted by a hook on this connection would change
  // the answer.
  const int64_t account = sqlite3_last_insert_rowid(db_);
  // The lock stays held, and a hook may call back into the store from this thread because the
  // mutex is recursive. A hook must not add another hook or close the store, as both change the
  // vector being walked.
  for (const auto& hook : accountHooks_) hook(account, now);
  return account;
}

void Store::OnAccountCreated(std::function<void(int64_t, int64_t)> hook) {
  std::lock_guard lock(mutex_);
  accountHooks_.push_back(std::move(hook));
}

std::optional<std::string> Store::AccountName(int64_t accountId) {
  std::lock_guard lock(mutex_);
  auto s = Prepare("SELECT name FROM accounts WHERE id = ?1");
  s.Bind(1, accountId);
  if (!s.Step()) return std::nullopt;
  return s.Text(0);
}

std::string Store::CreateSession(int64_t accountId, int64_t now) {
  std::lock_guard lock(mutex_);
  const std::string token = RandomToken();
  auto s = Prepare("INSERT INTO sessions (token, account_id, created_at) VALUES (?1, ?2, ?3)");
  // An empty string tells the caller that no session was stored.
  if (!s.Bind(1, token).Bind(2, accountId).Bind(3, now).Run()) return {};
  return token;
}

std::optional<int64_t> Store::SessionAccount(const std::string& token) {
  std::lock_guard lock(mutex_);
  auto s = Prepare("SELECT account_id, created_at FROM sessions WHERE token = ?1");
  s.Bind(1, token);
  if (!s.Step()) return std::nullopt;
  if (sessionClock_) {
    // With a lifetime of 60, a session created at 1000 is still accepted at 1059 and refused at
    // 1060.
    const int64_t created = s.Int(1);
    const int64_t now = sessionClock_();
    // Expired once the lifetime has passed (in a wide type: the clock is the caller's).
    if (static_cast<__int128>(now) - created >= sessionLifetime_) return std::nullopt;
  }
  return s.Int(0);
}

// Age is judged at lookup, so a new lifetime also applies to sessions made earlier. The clock is
// called with the store's lock held.
void Store::SetSessionLifetime(int64_t seconds, std::function<int64_t()> nowSeconds) {
  std::lock_guard lock(mutex_);
  sessionLifetime_ = seconds;
  sessionClock_ = std::move(nowSeconds);
}

std::map<std::string, int64_t> Store::DumpVersions(int64_t accountId) {
  std::lock_guard lock(mutex_);
  std::map<std::string, int64_t> out;
  auto s = Prepare("SELECT key, version FROM dumps WHERE account_id = ?1 ORDER BY key");
  s.Bind(1, accountId);
  while (s.Step()) out.emplace(s.Text(0), s.Int(1));
  return out;
}

std::vector<DumpRecord> Store::LoadDumps(int64_t accountId, const std::vector<std::string>& keys) {
  std::lock_guard lock(mutex_);
  std::vector<DumpRecord> out;
  std::set<std::string> seen;
  for (const auto& key : keys) {
    // A repeated key is skipped, so its record is returned once, at the place where it was first
    // asked for.
    if (!seen.insert(key).second) continue;
    auto s = Prepare("SELECT version, data FROM dumps WHERE account_id = ?1 AND key = ?2");
    s.Bind(1, accountId).Bind(2, key);
    if (s.Step()) out.push_back(DumpRecord{key, s.Int(0), s.Text(1)});
  }
  return out;
}

// A record older than the stored one of its key (an upload sent before a purchase but handled
// after it) leaves the stored one; an equal version still replaces it. A stored version beyond the
// calendar (kept from before versions were checked) is none: any record replaces it.
bool Store::WriteDumps(int64_t accountId, const std::vector<DumpRecord>& records, int64_t now) {
  for (const auto& r : records) {
    // With version 5 stored, a record of version 4 changes nothing and one of version 5 replaces
    // it. The skipped upsert still completes, so Run returns true and an old record does not make
    // the whole save fail.
    auto s = Prepare(
        "INSERT INTO dumps (account_id, key, version, data, updated_at) VALUES (?1, ?2, ?3, ?4, ?5)"
        " ON CONFLICT (account_id, key) DO UPDATE SET version = excluded.version, data = excluded.data,"
        " updated_at = excluded.updated_at WHERE excluded.version >= dumps.version OR dumps.version > ?6");
    if (!s.Bind(1, accountId)
             .Bind(2, r.key)
             .Bind(3, r.version)
             .Bind(4, r.data)
             .Bind(5, now)
             .Bind(6, engine::DateTime::kMaxUnixSeconds)
             .Run())
      return false;
  }
  return true;
}

bool Store::SaveDumps(int64_t accountId, const std::vector<DumpRecord>& records, int64_t now) {
  std::lock_guard lock(mutex_);
  // The write lock is taken at the start, so a busy database is noticed before any record is
  // written.
  if (!Exec("BEGIN IMMEDIATE")) return false;
  if (!WriteDumps(accountId, records, now)) {
    Exec("ROLLBACK");
    return false;
  }
  return Exec("COMMIT");
}

void Store::AddAudit(int64_t accountId, const std::string& type, const std::string& value,
                     const std::optional<std::string>& userData, int64_t now) {
  std::lock_guard lock(mutex_);
  Prepare("INSERT INTO audit (account_id, type, value, user_data, at) VALUES (?1, ?2, ?3, ?4, ?5)")
      .Bind(1, accountId)
      .Bind(2, type)
      .Bind(3, value)
      .Bind(4, userData)
      .Bind(5, now)
      .Run();
}

std::vector<AuditRecord> Store::AuditLines() {
  std::lock_guard lock(mutex_);
  std::vector<AuditRecord> out;
  // Ids grow with each insert, so this is the order in which the lines were added.
  auto s = Prepare("SELECT account_id, type, value, user_data, at FROM audit ORDER BY id");
  while (s.Step()) {
    // userData starts out absent and is filled only for a column that is not NULL, because Text
    // would turn NULL into an empty string.
    AuditRecord r{s.Int(0), s.Text(1), s.Text(2), std::nullopt, s.Int(4)};
    if (!s.IsNull(3)) r.userData = s.Text(3);
    out.push_back(std::move(r));
  }
  return out;
}

int64_t Store::PutScore(int64_t accountId, const std::string& type, int64_t score, int64_t now) {
  std::lock_guard lock(mutex_);
  // Only a strictly higher score replaces the row. An equal one leaves updated_at alone, so the
  // player keeps the earlier time that decides ties in the ranking.
  Prepare(
      "INSERT INTO rankings (account_id, type, score, updated_at) VALUES (?1, ?2, ?3, ?4)"
      " ON CONFLICT (account_id, type) DO UPDATE SET score = excluded.score, updated_at = excluded.updated_at"
      " WHERE excluded.score > rankings.score")
      .Bind(1, accountId)
      .Bind(2, type)
      .Bind(3, score)
      .Bind(4, now)
      .Run();
  // Read back because the upsert may have kept the old row: with 50 stored, putting 30 returns 50.
  auto s = Prepare("SELECT score FROM rankings WHERE account_id = ?1 AND type = ?2");
  s.Bind(1, accountId).Bind(2, type);
  return s.Step() ? s.Int(0) : score;
}

std::vector<RankEntry> Store::Ranking(const std::string& type, int64_t offset, int64_t limit) {
  std::lock_guard lock(mutex_);
  std::vector<RankEntry> out;
  auto s = Prepare(
      "SELECT r.account_id, a.name, r.score FROM rankings r JOIN accounts a ON a.id = r.account_id"
      " WHERE r.type = ?1 ORDER BY r.score DESC, r.updated_at ASC, r.account_id ASC LIMIT ?2 OFFSET ?3");
  s.Bind(1, type).Bind(2, limit).Bind(3, offset);
  // Ranks run on from the offset, so with offset 10 the first row has rank 11. Equal scores still
  // get different ranks, ordered by the earlier update and then the smaller account id.
  int64_t rank = offset;
  while (s.Step()) out.push_back(RankEntry{++rank, s.Int(0), s.Text(1), s.Int(2)});
  return out;
}

std::optional<RankEntry> Store::RankOf(int64_t accountId, const std::string& type) {
  std::lock_guard lock(mutex_);
  auto s = Prepare(
      "SELECT r.score, r.updated_at, a.name FROM rankings r JOIN accounts a ON a.id = r.account_id"
      " WHERE r.account_id = ?1 AND r.type = ?2");
  s.Bind(1, accountId).Bind(2, type);
  if (!s.Step()) return std::nullopt;
  RankEntry e{0, accountId, s.Text(2), s.Int(0)};
  const int64_t updated = s.Int(1);
  // Counts the rows that Ranking would list ahead of this one, so its conditions must stay in step
  // with the ORDER BY there. For scores 90, 80 and 80, the later 80 has two rows ahead and gets
  // rank 3.
  auto c = Prepare(
      "SELECT COUNT(*) FROM rankings WHERE type = ?1 AND (score > ?2 OR (score = ?2 AND"
      " (updated_at < ?3 OR (updated_at = ?3 AND account_id < ?4))))");
  c.Bind(1, type).Bind(2, e.score).Bind(3, updated).Bind(4, accountId);
  e.rank = (c.Step() ? c.Int(0) : 0) + 1;
  return e;
}

std::string Store::EventChecksum() {
  std::lock_guard lock(mutex_);
  uint64_t h = 1469598103934665603ull;
  // The fixed order by id makes the same events give the same checksum. The loop below mixes all
  // seven columns as text, so a column added here also needs its bound raised.
  auto s = Prepare(
      "SELECT id, action_type, reward_type, reward_id, start_at, end_at, payload FROM events ORDER BY id");
  while (s.Step())
    for (int col = 0; col < 7; ++col) Mix(h, s.Text(col));
  static const char* kHex = "0123456789abcdef";
  std::string out(16, '0');
  // Filled from the last digit backwards, which keeps leading zeros and makes the result 16
  // characters long for any hash.
  for (int i = 15; i >= 0; --i, h >>= 4) out[static_cast<std::size_t>(i)] = kHex[h & 15];
  return out;
}

}  // namespace localserver
