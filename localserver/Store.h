#pragma once
// The local server's state in SQLite: accounts, sessions, record dumps per key with their
// versions, diamond balances, audit lines, mails, events and rankings. The schema is created on
// first open; every statement is prepared with bound parameters. All calls are serialised, so
// the server's request threads may share one store.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace localserver {

// 32 random lowercase hexadecimal characters (session and one-time tokens).
std::string RandomToken();

struct DumpRecord {
  std::string key;
  int64_t version = 0;
  std::string data;
};

struct AuditRecord {
  int64_t accountId = 0;
  std::string type;
  std::string value;
  std::optional<std::string> userData;
  int64_t at = 0;  // unix seconds
};

struct RankEntry {
  int64_t rank = 0;
  int64_t accountId = 0;
  std::string name;
  int64_t score = 0;
};

class Store {
 public:
  Store();
  ~Store();
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  // Opens (creating when missing) the database file; ":memory:" keeps it in memory.
  bool Open(const std::string& path, std::string* error = nullptr);
  void Close();

  // A new account; every hook set below runs for it (within the same lock).
  int64_t CreateAccount(const std::string& name, int64_t now);
  // Runs for every account made from now on, until the store is closed (the sample mails a new
  // account receives).
  void OnAccountCreated(std::function<void(int64_t accountId, int64_t now)> hook);
  std::optional<std::string> AccountName(int64_t accountId);
  // A new session of the account; returns its token.
  std::string CreateSession(int64_t accountId, int64_t now);
  // The account of a session that has not expired (made less than the lifetime ago).
  std::optional<int64_t> SessionAccount(const std::string& token);
  // How long a session lasts, by the server's clock (unix seconds). Until this is called sessions
  // never expire.
  void SetSessionLifetime(int64_t seconds, std::function<int64_t()> nowSeconds);

  // Server key -> version of every stored record of the account, in key order.
  std::map<std::string, int64_t> DumpVersions(int64_t accountId);
  // The stored records among keys, in the order asked (each key once; absent keys left out).
  std::vector<DumpRecord> LoadDumps(int64_t accountId, const std::vector<std::string>& keys);
  // Stores every record, all or nothing. A record whose version is below the stored one of its key
  // is left out: the newest copy stays, whatever order the uploads arrive in.
  bool SaveDumps(int64_t accountId, const std::vector<DumpRecord>& records, int64_t now);

  void AddAudit(int64_t accountId, const std::string& type, const std::string& value,
                const std::optional<std::string>& userData, int64_t now);
  std::vector<AuditRecord> AuditLines();

  // Keeps the better of the stored and the new score; returns the kept score.
  int64_t PutScore(int64_t accountId, const std::string& type, int64_t score, int64_t now);
  std::vector<RankEntry> Ranking(const std::string& type, int64_t offset, int64_t limit);
  std::optional<RankEntry> RankOf(int64_t accountId, const std::string& type);

  // A checksum of the current event list (changes whenever an event changes).
  std::string EventChecksum();

  // The moment (unix seconds) this store was first created: now when it has none yet, which it
  // keeps from then on.
  int64_t CreatedAt(int64_t now);

 private:
  // The diamond balances share the database and its lock.
  friend class CashLedger;
  // Sign-in identities, single values and events keep their tables in the same database.
  friend class AuthStore;
  friend class SingleStore;
  friend class EventsStore;
  friend class MailStore;
  class Statement;
  Statement Prepare(const char* sql);
  // Upserts the records inside the caller's transaction (the caller holds the lock), never over a
  // newer stored version; false at the first failed write, leaving the rollback to the caller.
  bool WriteDumps(int64_t accountId, const std::vector<DumpRecord>& records, int64_t now);
  bool Exec(const char* sql);
  sqlite3* db_ = nullptr;
  std::recursive_mutex mutex_;
  int64_t sessionLifetime_ = 0;
  std::function<int64_t()> sessionClock_;
  std::vector<std::function<void(int64_t, int64_t)>> accountHooks_;
};

}  // namespace localserver
