/*
 * Keeps the accounts' mails in the store's SQLite database and serves listing, claiming and, on a
 * development server, sending them. Requests check the session and their fields, then go through a
 * short-lived MailStore that locks the shared store's mutex. A claim pays the diamonds, marks the
 * mail as claimed and saves the client's dump records in one transaction, so they happen together
 * or not at all. Sample mails are read once at registration and copied to an account when it is
 * created.
 */
#include "localserver/MailEndpoints.h"

#include <httplib.h>
#include <sqlite3.h>

#include <boost/json.hpp>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>

#include "engine/io/Resources.h"
#include "engine/net/Http.h"
#include "engine/text/Format.h"
#include "engine/text/Split.h"
#include "localserver/AuthSession.h"
#include "localserver/AuthStore.h"
#include "localserver/CashEndpoints.h"
#include "localserver/CashLedger.h"

namespace localserver {
namespace bj = boost::json;

// ---- store

int64_t MailStore::Add(int64_t accountId, const MailRecord& mail) {
  // Held until the row id is read: SQLite keeps the last id per connection, so another insert in
  // between would change the result.
  std::lock_guard lock(store_.mutex_);
  {
    // An unknown account gives 0 rather than a mail that nobody could list.
    SqlStatement exists(store_.db_, "SELECT 1 FROM accounts WHERE id = ?1");
    exists.Bind(1, accountId);
    if (!exists.Step()) return 0;
  }
  SqlStatement s(store_.db_,
                 "INSERT INTO mails (account_id, title, content, text_param, reward_type, reward_code, reward_value,"
                 " send_at, expire_at) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)");
  s.Bind(1, accountId)
      .Bind(2, mail.title)
      .Bind(3, mail.content)
      .Bind(4, mail.textParam)
      .Bind(5, mail.rewardType)
      .Bind(6, mail.rewardCode)
      .Bind(7, mail.rewardValue)
      .Bind(8, mail.sendAt)
      .Bind(9, mail.expireAt);
  if (!s.Run()) return 0;
  return sqlite3_last_insert_rowid(store_.db_);
}

namespace {
// A mail is still open at ?2 when it never expires (-1) or its expiry has not passed.
constexpr const char* kOpen = " AND (expire_at = -1 OR expire_at >= ?2)";
}  // namespace

// With a time, expired mails are left out; without one they are included. A mail that expires at
// 100 is still listed at 100 and gone at 101.
std::vector<MailRecord> MailStore::Unclaimed(int64_t accountId, std::optional<int64_t> now) {
  std::lock_guard lock(store_.mutex_);
  const std::string sql =
      std::string("SELECT id, title, content, text_param, reward_type, reward_code, reward_value, send_at, expire_at"
                  " FROM mails WHERE account_id = ?1 AND claimed = 0") +
      (now ? kOpen : "") + " ORDER BY id";
  SqlStatement s(store_.db_, sql.c_str());
  s.Bind(1, accountId);
  // The statement has a ?2 only when kOpen was added, so the time is bound only then.
  if (now) s.Bind(2, *now);
  std::vector<MailRecord> out;
  while (s.Step())
    out.push_back(MailRecord{s.Int(0), s.Text(1), s.Text(2), s.Text(3), s.Int(4), s.Text(5), s.Text(6), s.Int(7),
                             s.Int(8)});
  return out;
}

// Claims a mail: it checks the mail, adds up the reward, then writes the balance, the claimed mark
// and the dumps, and commits. Each failure after the start of the transaction goes through
// rollback and leaves the mail unclaimed.
MailStore::Claim MailStore::Take(int64_t accountId, int64_t mailId, const std::vector<DumpRecord>& dumps,
                                 int64_t now, int64_t* balance) {
  std::lock_guard lock(store_.mutex_);
  sqlite3* db = store_.db_;
  // IMMEDIATE takes SQLite's write lock before the first read, so another connection cannot change
  // the balance or the mail between the checks and the updates.
  if (!SqlStatement(db, "BEGIN IMMEDIATE").Run()) return Claim::StoreFailed;
  // Undoes the transaction and hands its argument back, so a failing step can roll back and return
  // in one statement.
  auto rollback = [db](Claim c) {
    SqlStatement(db, "ROLLBACK").Run();
    return c;
  };
  std::string rewards;
  {
    // Another account's mail, a claimed one and an expired one all look like no mail. The claimed
    // = 0 test is what stops a second payout.
    SqlStatement s(db,
                   "SELECT reward_value FROM mails WHERE id = ?1 AND account_id = ?3 AND claimed = 0 AND"
                   " (expire_at = -1 OR expire_at >= ?2)");
    // The numbers follow the SQL text, where ?2 is the time and ?3 the account.
    s.Bind(1, mailId).Bind(2, now).Bind(3, accountId);
    if (!s.Step()) return rollback(Claim::NoMail);
    rewards = s.Text(0);
  }
  int64_t diamonds = 0;
  {
    SqlStatement s(db, "SELECT diamonds FROM accounts WHERE id = ?1");
    s.Bind(1, accountId);
    if (!s.Step()) return rollback(Claim::NoMail);
    diamonds = s.Int(0);
  }
  const int64_t added = DiamondsOf(rewards);
  // Compares with the room left instead of adding first, so the sum cannot overflow. A negative
  // value is DiamondsOf's sign that the reward alone is over the limit.
  if (added < 0 || added > CashLedger::kMaxBalance - diamonds) return rollback(Claim::TooLarge);
  const int64_t updated = diamonds + added;
  if (!SqlStatement(db, "UPDATE accounts SET diamonds = ?1 WHERE id = ?2").Bind(1, updated).Bind(2, accountId).Run())
    return rollback(Claim::StoreFailed);
  if (!SqlStatement(db, "UPDATE mails SET claimed = 1 WHERE id = ?1").Bind(1, mailId).Run())
    return rollback(Claim::StoreFailed);
  // Runs inside the open transaction, so a dump that cannot be written also takes back the
  // diamonds and the claimed mark.
  if (!store_.WriteDumps(accountId, dumps, now)) return rollback(Claim::StoreFailed);
  if (!SqlStatement(db, "COMMIT").Run()) return rollback(Claim::StoreFailed);
  // Set only after the commit; on the failing paths the caller's value is left as it was.
  if (balance) *balance = updated;
  return Claim::Claimed;
}

// Reads the reward as groups of three pieces, of which the first is the kind and the third the
// amount: "Dia/0/50/Gold/1/5" gives 50. An incomplete group at the end is ignored, so "Dia/0"
// gives 0.
int64_t DiamondsOf(const std::string& rewardValue) {
  const std::vector<std::string> pieces = engine::text::Split(rewardValue, '/');
  int64_t total = 0;
  for (std::size_t i = 0; i + 2 < pieces.size(); i += 3) {
    if (pieces[i] != "Dia") continue;
    const std::optional<int64_t> amount = engine::text::ParseInt(pieces[i + 2]);
    // An amount that is no number, or not above zero, adds nothing and does not fail the claim.
    if (!amount || *amount <= 0) continue;
    // Tested before adding, so total stays within the limit; -1 makes Take answer TooLarge.
    if (*amount > CashLedger::kMaxBalance - total) return -1;
    total += *amount;
  }
  return total;
}

// ---- endpoints

namespace {

// What the mail handlers share. The routes and the account callback hold it through a shared_ptr,
// so it lives as long as the last of them; it is not changed after registration.
struct MailContext {
  Store* store = nullptr;
  std::function<int64_t()> now;
  bool development = false;
  std::vector<MailRecord> samples;
};

bool ReadSamples(const std::string& contentRoot, std::vector<MailRecord>& out, std::string* error) {
  const std::string root = contentRoot.empty() ? engine::DefaultContentRoot() : contentRoot;
  std::ifstream in(root + "/server/mails.json", std::ios::binary);
  // The samples are optional: without the file new accounts simply start with no mail. A file that
  // exists but is malformed stops the start instead.
  if (!in) return true;
  std::stringstream ss;
  ss << in.rdbuf();
  auto fail = [error](const std::string& why) {
    if (error) *error = "mails.json: " + why;
    return false;
  };
  boost::system::error_code ec;
  bj::value doc = bj::parse(ss.str(), ec);
  if (ec || !doc.is_object()) return fail("not a JSON object");
  const bj::value* list = doc.as_object().if_contains("mails");
  if (!list || !list->is_array()) return fail("\"mails\" is not an array");
  for (const bj::value& v : list->as_array()) {
    if (!v.is_object()) return fail("a mail is not an object");
    const bj::object& o = v.as_object();
    // A field left out keeps the record's default, while one of the wrong type fails the whole
    // file. An id or send_at in the file is not read: the database assigns the id and the account
    // callback sets the time.
    MailRecord mail;
    auto text = [&o](const char* key, std::string& to) {
      const bj::value* x = o.if_contains(key);
      if (!x) return true;
      if (!x->is_string()) return false;
      to = std::string(x->as_string());
      return true;
    };
    auto number = [&o](const char* key, int64_t& to) {
      const bj::value* x = o.if_contains(key);
      if (!x) return true;
      // Only JSON integers pass; 5.0 is a double and is refused.
      if (!x->is_int64()) return false;
      to = x->as_int64();
      return true;
    };
    if (!text("title", mail.title) || !text("content", mail.content) || !text("text_param", mail.textParam) ||
        !text("reward_code", mail.rewardCode) || !text("reward_value", mail.rewardValue) ||
        !number("reward_type", mail.rewardType) || !number("expire_at", mail.expireAt))
      return fail("a mail field has the wrong type");
    out.push_back(std::move(mail));
  }
  return true;
}

// The keys are the column names of the mails table. The expiry goes out as stored, so -1 tells the
// client that the mail stays open.
bj::object MailJson(const MailRecord& m) {
  return bj::object{{"id", m.id},
                    {"title", m.title},
                    {"content", m.content},
                    {"text_param", m.textParam},
                    {"reward_type", m.rewardType},
                    {"reward_code", m.rewardCode},
                    {"reward_value", m.rewardValue},
                    {"send_at", m.sendAt},
                    {"expire_at", m.expireAt}};
}

// Only these form fields, each once.
bool OnlyFields(const engine::net::FormFields& form, const std::vector<std::string>& names, httplib::Response& res) {
  // On false the failure reply is already written, so the caller only has to return. Unknown
  // fields are reported before missing ones.
  for (const auto& [k, v] : form) {
    bool known = false;
    for (const std::string& n : names) known = known || k == n;
    if (!known) {
      ReplyFailure(res, 400, "UNKNOWN_FIELD");
      return false;
    }
  }
  for (const std::string& n : names)
    if (!FormValue(form, n)) {
      ReplyFailure(res, 400, "MISSING_FIELD");
      return false;
    }
  return true;
}

std::optional<int64_t> WholeNumber(const std::string& text) {
  if (text.empty()) return std::nullopt;
  // Filters the characters before parsing, so text such as "12a", "+5" or " 5" is refused.
  for (char c : text)
    if ((c < '0' || c > '9') && c != '-') return std::nullopt;
  return engine::text::ParseInt(text);
}

void List(MailContext& c, const httplib::Request& req, httplib::Response& res) {
  auto account = RequireSession(*c.store, req, res);
  if (!account) return;
  engine::net::FormFields form;
  // ReadForm and OnlyFields write their own failure replies, and || stops at the first failure, so
  // a second one cannot overwrite it.
  if (!ReadForm(req, res, form) || !OnlyFields(form, {"language"}, res)) return;
  bj::array mails;
  for (const MailRecord& m : MailStore(*c.store).Unclaimed(*account, c.now())) mails.push_back(MailJson(m));
  ReplyPayload(res, *c.store, bj::serialize(bj::object{{"mail", std::move(mails)}}));
}

void Reward(MailContext& c, const httplib::Request& req, httplib::Response& res) {
  auto account = RequireSession(*c.store, req, res);
  if (!account) return;
  // The mail id comes as a request parameter because the body is reserved for the dump records.
  for (const auto& [name, value] : req.params)
    if (name != "id") return ReplyFailure(res, 400, "UNKNOWN_FIELD");
  // Both no id and a repeated id end here.
  if (req.get_param_value_count("id") != 1) return ReplyFailure(res, 400, "MISSING_FIELD");
  const auto id = WholeNumber(req.get_param_value("id"));
  if (!id) return ReplyFailure(res, 400, "INVALID_ID");
  std::vector<DumpRecord> dumps;
  // The body is optional: an empty one claims the mail without saving records. Records are read in
  // full before Take, so a malformed body leaves the mail unclaimed.
  if (!req.body.empty()) {
    if (!IsJsonBody(req)) return ReplyFailure(res, 415, "UNSUPPORTED_MEDIA_TYPE");
    std::string message;
    auto read = ReadDumpBody(req.body, message);
    if (!read) return ReplyFailure(res, 400, message);
    dumps = std::move(*read);
  }
  int64_t balance = 0;
  // Take has rolled back on the three failing results, so a mail refused with CASH_LIMIT can be
  // claimed later, once the balance has room.
  switch (MailStore(*c.store).Take(*account, *id, dumps, c.now(), &balance)) {
    case MailStore::Claim::Claimed:
      return ReplyPayload(res, *c.store, bj::serialize(bj::object{{"player_cash", bj::object{{"cash", balance}}}}));
    case MailStore::Claim::NoMail: return ReplyFailure(res, 404, "NO_MAIL");
    case MailStore::Claim::TooLarge: return ReplyFailure(res, 422, "CASH_LIMIT");
    case MailStore::Claim::StoreFailed: return ReplyFailure(res, 500, "STORE_FAILED");
  }
}

// Serves both send endpoints: the plain one mails the caller's own account, the custom one the
// account in player_id.
void Send(MailContext& c, bool custom, const httplib::Request& req, httplib::Response& res) {
  auto account = RequireSession(*c.store, req, res);
  if (!account) return;
  // Checked after the session, so a caller without one gets the session failure on a normal server
  // too.
  if (!c.development) return ReplyFailure(res, 403, "DEVELOPMENT_ONLY");
  engine::net::FormFields form;
  std::vector<std::string> fields{"text_id", "text_param", "reward_type", "reward_code", "reward_value"};
  if (custom) fields.insert(fields.begin(), "player_id");
  if (!ReadForm(req, res, form) || !OnlyFields(form, fields, res)) return;
  int64_t target = *account;
  if (custom) {
    const auto player = WholeNumber(*FormValue(form, "player_id"));
    if (!player) return ReplyFailure(res, 400, "INVALID_PLAYER_ID");
    target = *player;
  }
  const auto textId = WholeNumber(*FormValue(form, "text_id"));
  if (!textId) return ReplyFailure(res, 400, "INVALID_TEXT_ID");
  const std::string type = *FormValue(form, "reward_type");
  // The field must be sent but may be empty, which counts as type 0; other text must be a number.
  const auto rewardType = type.empty() ? std::optional<int64_t>(0) : WholeNumber(type);
  if (!rewardType) return ReplyFailure(res, 400, "INVALID_REWARD_TYPE");
  MailRecord mail;
  // The id only forms the title, so 7 gives "Mail 7"; the text shown comes from text_param.
  mail.title = "Mail " + std::to_string(*textId);
  mail.content = *FormValue(form, "text_param");
  mail.textParam = mail.content;
  mail.rewardType = *rewardType;
  mail.rewardCode = *FormValue(form, "reward_code");
  mail.rewardValue = *FormValue(form, "reward_value");
  mail.sendAt = c.now();
  mail.expireAt = -1;
  const int64_t id = MailStore(*c.store).Add(target, mail);
  if (!id) return ReplyFailure(res, 404, "NO_ACCOUNT");
  ReplyPayload(res, *c.store, bj::serialize(bj::object{{"mail_id", id}}));
}

}  // namespace

bool RegisterMailEndpoints(Routes& routes, Store& store, const std::string& contentRoot,
                           std::function<int64_t()> nowSeconds, bool development, std::string* error) {
  auto c = std::make_shared<MailContext>();
  c->store = &store;
  c->now = std::move(nowSeconds);
  c->development = development;
  // Read before anything is registered, so a bad file leaves neither the callback nor a route
  // behind.
  if (!ReadSamples(contentRoot, c->samples, error)) return false;
  store.OnAccountCreated([c](int64_t account, int64_t now) {
    // Each sample is copied because the send time differs per account; the shared list stays
    // unchanged.
    for (MailRecord mail : c->samples) {
      mail.sendAt = now;
      MailStore(*c->store).Add(account, mail);
    }
  });
  routes.Post("/mail/list", [c](const httplib::Request& req, httplib::Response& res) { List(*c, req, res); });
  routes.Post("/mail/reward", [c](const httplib::Request& req, httplib::Response& res) { Reward(*c, req, res); });
  routes.Post("/mail/send", [c](const httplib::Request& req, httplib::Response& res) { Send(*c, false, req, res); });
  routes.Post("/mail/send/custom",
              [c](const httplib::Request& req, httplib::Response& res) { Send(*c, true, req, res); });
  return true;
}

}  // namespace localserver
