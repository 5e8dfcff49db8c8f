#pragma once
// The local server's sign-in state beside the shared store: which account a device or a platform
// account signs in to, and the deletion of an account with everything it holds. It shares the
// store's database and lock.
#include <cstdint>
#include <optional>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace localserver {

class Store;

// One prepared statement with bound values, finalised on every path.
class SqlStatement {
 public:
  SqlStatement(sqlite3* db, const char* sql);
  ~SqlStatement();
  SqlStatement(const SqlStatement&) = delete;
  SqlStatement& operator=(const SqlStatement&) = delete;

  bool ok() const { return stmt_ != nullptr; }
  SqlStatement& Bind(int i, int64_t v);
  SqlStatement& Bind(int i, const std::string& v);
  // True while a row is there.
  bool Step();
  // Runs to the end; true when the statement completed.
  bool Run();
  int64_t Int(int col) const;
  std::string Text(int col) const;

 private:
  sqlite3_stmt* stmt_ = nullptr;
};

class AuthStore {
 public:
  explicit AuthStore(Store& store) : store_(store) {}

  // Creates the sign-in tables when missing.
  bool EnsureSchema();
  // The account that this identity signs in to ("network" + the platform account id, or "device"
  // + the device id), made at the first sign-in (created is then set); 0 when the store fails.
  int64_t AccountFor(const std::string& kind, const std::string& ident, int64_t now, bool* created = nullptr);
  bool AccountExists(int64_t accountId);
  // Deletes the account and everything it holds (records, sessions, single values, mails, ranks,
  // sign-in identities); its audit lines stay.
  bool DeleteAccount(int64_t accountId);
  // The support id shown to the player ("CS" and eight digits).
  static std::string SupportId(int64_t accountId);

 private:
  Store& store_;
};

}  // namespace localserver
