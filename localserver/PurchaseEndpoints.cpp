/*
 * Turns a signed store receipt into diamonds on the account's balance. Registration loads the
 * grants and the public key once into a context that the handler shares. Each request then passes
 * the session, body, receipt and grant checks in that order, and the ledger books the result. The
 * diamond amount is read from the static tables on each purchase, so a changed table takes effect
 * at once, while changed grants need a new registration.
 */
#include "localserver/PurchaseEndpoints.h"

#include <httplib.h>

#include <boost/json.hpp>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include "engine/io/Resources.h"
#include "engine/platform/StoreReceipt.h"
#include "localserver/AuthSession.h"
#include "localserver/CashEndpoints.h"
#include "localserver/CashLedger.h"
#include "localserver/Store.h"

namespace localserver {
namespace bj = boost::json;

namespace {

// Points at the package row that says what a product pays; it holds no amount itself.
struct Grant {
  std::string table;
  int64_t index = 0;
};

// The requests read this without a lock, which relies on its members staying unchanged after
// registration.
struct PurchaseContext {
  Store* store = nullptr;
  std::string tablesDir;
  std::string receiptKey;  // the store's public key
  std::map<std::string, Grant> grants;
  std::function<int64_t()> now;
};

// None means the file could not be opened; an empty file gives an empty text instead.
std::optional<std::string> ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

bool Fail(std::string* error, std::string why) {
  if (error) *error = std::move(why);
  return false;
}

// content/server/products.json's "grants".
bool ReadGrants(const std::string& contentRoot, std::map<std::string, Grant>& out, std::string* error) {
  const auto text = ReadText(contentRoot + "/server/products.json");
  // Without the file there are no grants, so each product is later refused as unknown.
  if (!text) return true;
  boost::system::error_code ec;
  const bj::value doc = bj::parse(*text, ec);
  if (ec || !doc.is_object()) return Fail(error, "products.json: not a JSON object");
  const bj::value* grants = doc.as_object().if_contains("grants");
  if (!grants) return true;
  if (!grants->is_object()) return Fail(error, "products.json: \"grants\" is not an object");
  for (const auto& [product, entry] : grants->as_object()) {
    const bj::object* o = entry.if_object();
    const bj::value* table = o ? o->if_contains("table") : nullptr;
    const bj::value* index = o ? o->if_contains("index") : nullptr;
    // An entry that is not an object leaves both pointers null and fails here too. One bad entry
    // fails the whole registration.
    if (!table || !index || !table->is_string() || !index->is_int64())
      return Fail(error, "products.json: the grant of " + std::string(product) + " needs a table and an index");
    const std::string name(table->as_string());
    // The name becomes part of a file path in ProductDiamonds, so it is limited to the known
    // tables here.
    if (name != "ShopPackage" && name != "EventPackage" && name != "ShopMoneySlot")
      return Fail(error, "products.json: the grant of " + std::string(product) + " names an unknown table");
    out[std::string(product)] = Grant{name, index->as_int64()};
  }
  return true;
}

// The store's public key, content/server/store_public_key.pem (none: every receipt is refused).
void ReadReceiptKey(const std::string& contentRoot, std::string& out) {
  if (auto text = ReadText(contentRoot + "/server/store_public_key.pem")) out = std::move(*text);
}

// The diamonds of a reward text: the "Currency" 101 entries, the text read three parts at a time
// whether its entries are joined by "/" or by "@".
int64_t DiamondsOf(std::string_view reward) {
  // "Currency/101/50@Currency/101/20" splits into six parts; the groups starting at 0 and 3 add 50
  // and 20, which gives 70.
  std::vector<std::string> parts;
  std::string part;
  for (char ch : reward) {
    if (ch == '/' || ch == '@') {
      parts.push_back(std::move(part));
      // A moved-from string has an unspecified value, so it is cleared before the next part is
      // collected.
      part.clear();
    } else {
      part.push_back(ch);
    }
  }
  // The last part has no separator after it. An empty text gives one empty part and a total of 0.
  parts.push_back(std::move(part));
  int64_t total = 0;
  // Writing the test as i + 2 keeps the unsigned size from wrapping below zero and skips an
  // incomplete group at the end.
  for (std::size_t i = 0; i + 2 < parts.size(); i += 3)
    if (parts[i] == "Currency" && parts[i + 1] == "101") {
      // stoll throws on text that doesn't start with a number and on one out of range; such an
      // entry adds nothing.
      try {
        total += std::stoll(parts[i + 2]);
      } catch (...) {
      }
    }
  return total;
}

// Nothing is stored until the ledger call at the end, so a refusal before it leaves the balance
// and the records as they were.
void Purchase(PurchaseContext& c, const httplib::Request& req, httplib::Response& res) {
  auto account = RequireSession(*c.store, req, res);
  if (!account) return;
  if (!IsJsonBody(req)) return ReplyFailure(res, 415, "UNSUPPORTED_MEDIA_TYPE");
  boost::system::error_code ec;
  bj::value root = bj::parse(req.body, ec);
  if (ec || !root.is_object()) return ReplyFailure(res, 400, "MALFORMED_BODY");
  bj::object& o = root.as_object();
  std::string fields[3];
  const char* const names[3] = {"product", "transaction", "receipt"};
  for (int i = 0; i < 3; ++i) {
    const bj::value* v = o.if_contains(names[i]);
    if (!v || !v->is_string() || v->as_string().empty()) return ReplyFailure(res, 400, "MISSING_FIELD");
    // The text is copied before the erase, which destroys the value v points to.
    fields[i] = std::string(v->as_string());
    // With the three purchase fields removed, root holds just what is left for the dump reader,
    // which gets it serialized again below.
    o.erase(names[i]);
  }
  const std::string& product = fields[0];
  const std::string& transaction = fields[1];
  std::string message;
  auto dumps = ReadDumpBody(bj::serialize(root), message);
  if (!dumps) return ReplyFailure(res, 400, message);
  // The receipt names the account: one made for another account does not check.
  if (!engine::platform::VerifyReceipt(c.receiptKey, std::to_string(*account), product, transaction, fields[2]))
    return ReplyFailure(res, 403, "INVALID_RECEIPT");
  // Looked up after the receipt check, so a bad receipt for an unknown product is answered
  // "INVALID_RECEIPT".
  auto grant = c.grants.find(product);
  if (grant == c.grants.end()) return ReplyFailure(res, 400, "UNKNOWN_PRODUCT");
  const auto diamonds = ProductDiamonds(c.tablesDir, grant->second.table, grant->second.index);
  // This tests for a missing amount, not for zero: a product whose row pays 0 diamonds still goes
  // to the ledger, and its dumps with it.
  if (!diamonds) return ReplyFailure(res, 400, "UNKNOWN_PRODUCT");
  int64_t balance = 0;
  // Diamonds, dumps and transaction go to the ledger in one call, so they are not applied
  // separately here. The balance is used only in the Applied case.
  switch (CashLedger(*c.store).Purchase(*account, transaction, product, *diamonds, *dumps, c.now(), &balance)) {
    case CashLedger::Result::Applied:
      return ReplyPayload(res, *c.store,
                          bj::serialize(bj::object{{"player_cash", bj::object{{"cash", balance}}}, {"diamonds", *diamonds}}));
    case CashLedger::Result::AlreadyClaimed: return ReplyFailure(res, 409, "ALREADY_CLAIMED");
    case CashLedger::Result::NotYours: return ReplyFailure(res, 403, "TRANSACTION_OF_ANOTHER");
    case CashLedger::Result::TooLarge: return ReplyFailure(res, 422, "CASH_LIMIT");
    case CashLedger::Result::NoAccount: return ReplyFailure(res, 404, "NO_ACCOUNT");
    default: return ReplyFailure(res, 500, "STORE_FAILED");
  }
}

}  // namespace

// None and 0 differ for the caller: none refuses the purchase, while 0 is a valid row without
// diamonds.
std::optional<int64_t> ProductDiamonds(const std::string& tablesDir, const std::string& table, int64_t index) {
  const auto text = ReadText(tablesDir + "/" + table + ".json");
  if (!text) return std::nullopt;
  boost::system::error_code ec;
  const bj::value rows = bj::parse(*text, ec);
  if (ec || !rows.is_array()) return std::nullopt;
  for (const bj::value& row : rows.as_array()) {
    const bj::object* o = row.if_object();
    const bj::value* id = o ? o->if_contains("Index") : nullptr;
    // Rows without an integer "Index" are passed over, and the first match decides, even if a
    // later row has the same index.
    if (!id || !id->is_int64() || id->as_int64() != index) continue;
    if (table == "ShopMoneySlot") {
      const bj::value* money = o->if_contains("Money");
      const bj::value* amount = o->if_contains("Reward_Num");
      if (!money || !amount || !money->is_int64() || !amount->is_int64()) return std::nullopt;
      // A slot with "Money" 1 and "Reward_Num" 300 pays 300; with "Money" 2 it pays 0, as its
      // reward is not diamonds.
      return money->as_int64() == 1 ? amount->as_int64() : 0;
    }
    const bj::value* reward = o->if_contains("Reward");
    // A package without a reward text still exists, so it pays 0 and is not reported as missing.
    return reward && reward->is_string() ? DiamondsOf(reward->as_string()) : 0;
  }
  return std::nullopt;
}

bool RegisterPurchaseEndpoints(Routes& routes, Store& store, const std::string& contentRoot,
                               std::function<int64_t()> nowSeconds, std::string* error) {
  // The handler's copy of the pointer keeps the context alive after this function returns. The
  // store is held as a plain pointer and must outlive the routes.
  auto c = std::make_shared<PurchaseContext>();
  const std::string root = contentRoot.empty() ? engine::DefaultContentRoot() : contentRoot;
  c->store = &store;
  c->tablesDir = root + "/tables";
  c->now = std::move(nowSeconds);
  // Comes before the route is added, so a failed registration leaves no purchase endpoint behind.
  if (!ReadGrants(root, c->grants, error)) return false;
  ReadReceiptKey(root, c->receiptKey);
  routes.Post("/shop/purchase", [c](const httplib::Request& req, httplib::Response& res) { Purchase(*c, req, res); });
  return true;
}

}  // namespace localserver
