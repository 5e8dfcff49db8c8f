#include "localserver/CashEndpoints.h"

#include <httplib.h>

#include <boost/json.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fmt/format.h>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/io/Resources.h"
#include "engine/log/Debug.h"
#include "engine/net/Http.h"
#include "localserver/AuthSession.h"
#include "localserver/CashLedger.h"
#include "localserver/ClaimProof.h"
#include "localserver/DiamondPrices.h"
#include "localserver/LocalServer.h"
#include "localserver/RecordBounds.h"
#include "localserver/Store.h"
#include "localserver/Tables.h"

namespace localserver {
namespace bj = boost::json;

namespace {

struct CashContext {
  Store* store = nullptr;
  std::optional<DiamondPrices> prices;
  std::string pricesError;
  std::function<int64_t()> now;
  bool development = false;
};

// The reasons of the developer tools' grants ("Cheat_Diamond").
bool IsDeveloperReason(const std::string& reason) { return reason == "Cheat" || reason.starts_with("Cheat_"); }

void Reply(httplib::Response& res, int status, const bj::object& body) {
  res.status = status;
  res.set_content(bj::serialize(body), "application/json; charset=UTF-8");
}
void Fail(httplib::Response& res, int status, const std::string& message) { ReplyFailure(res, status, message); }
void Ok(CashContext& c, httplib::Response& res, bj::object payload) {
  Reply(res, 200, bj::object{{"event", c.store->EventChecksum()}, {"response", std::move(payload)}});
}

// A 32-bit sub id: optional sign and digits only.
std::optional<int64_t> SubId(const std::string& text) {
  if (text.empty() || text.size() > 11) return std::nullopt;
  std::size_t i = text[0] == '-' ? 1 : 0;
  if (i == text.size()) return std::nullopt;
  for (std::size_t j = i; j < text.size(); ++j)
    if (text[j] < '0' || text[j] > '9') return std::nullopt;
  const int64_t v = std::stoll(text);
  if (v < INT32_MIN || v > INT32_MAX) return std::nullopt;
  return v;
}

// How often the query of the request names key. Counted on the raw query, with the pairs split
// where the HTTP library splits them ("&" and ";"): the library keeps a pair that repeats exactly
// once.
std::size_t QueryCount(const httplib::Request& req, std::string_view key) {
  const std::size_t mark = req.target.find('?');
  if (mark == std::string::npos) return 0;
  std::size_t count = 0;
  std::string_view query(req.target);
  query.remove_prefix(mark + 1);
  while (!query.empty()) {
    const std::size_t end = query.find_first_of("&;");
    const std::string_view pair = query.substr(0, end);
    std::string name;
    if (engine::net::DecodeComponent(pair.substr(0, pair.find('=')), name) && name == key) ++count;
    if (end == std::string_view::npos) break;
    query.remove_prefix(end + 1);
  }
  return count;
}

// The "value" of the first row with that "Index" in the first dump of the record kind, when the
// dump is a plain JSON list (compressed kinds hold none) and the value a number or a number's text.
std::optional<double> HeldInDump(const std::vector<DumpRecord>& dumps, const std::string& record, int64_t index) {
  for (const DumpRecord& dump : dumps) {
    if (dump.key != record) continue;
    boost::system::error_code ec;
    const bj::value rows = bj::parse(dump.data, ec);
    if (ec || !rows.is_array()) return std::nullopt;
    for (const bj::value& row : rows.as_array()) {
      const bj::object* o = row.if_object();
      const bj::value* id = o ? o->if_contains("Index") : nullptr;
      if (!id || !id->is_int64() || id->as_int64() != index) continue;
      const bj::value* value = o->if_contains("value");
      if (!value) return std::nullopt;
      if (value->is_number()) {
        const double amount = value->to_number<double>(ec);
        return ec ? std::nullopt : std::optional<double>(amount);
      }
      if (!value->is_string()) return std::nullopt;
      const std::string_view text = value->as_string();
      double amount = 0;
      const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), amount);
      if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
      return amount;
    }
    return std::nullopt;
  }
  return std::nullopt;
}

// The field of the first row of the first dump of the record kind, as text (a whole number as its
// digits), when the dump is a plain JSON list whose first row holds the field as a number, a text
// or a flag.
std::optional<std::string> FieldInDump(const std::vector<DumpRecord>& dumps, const std::string& record,
                                       const std::string& field) {
  for (const DumpRecord& dump : dumps) {
    if (dump.key != record) continue;
    boost::system::error_code ec;
    const bj::value rows = bj::parse(dump.data, ec);
    if (ec || !rows.is_array() || rows.as_array().empty() || !rows.as_array()[0].is_object()) return std::nullopt;
    const bj::value* value = rows.as_array()[0].as_object().if_contains(field);
    if (!value) return std::nullopt;
    if (value->is_int64()) return std::to_string(value->as_int64());
    if (value->is_uint64()) return std::to_string(value->as_uint64());
    if (value->is_string()) return std::string(value->as_string());
    if (value->is_bool()) return std::string(value->as_bool() ? "true" : "false");
    return std::nullopt;
  }
  return std::nullopt;
}

// How many of text's "/"-joined items read word, in any letter case.
int64_t CountFlags(const std::string& text, const std::string& word) {
  int64_t count = 0;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find('/', start), text.size());
    const std::string_view item(text.data() + start, end - start);
    if (item.size() == word.size() &&
        std::equal(item.begin(), item.end(), word.begin(), [](char a, char b) {
          return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        }))
      ++count;
    start = end + 1;
  }
  return count;
}

}  // namespace

namespace {

// The records of a JSON array of {"version", "data", "key"}; none (and the failure's message) for
// anything else.
std::optional<std::vector<DumpRecord>> ReadRecords(const bj::value& list, std::string& message) {
  message = "MALFORMED_BODY";
  if (!list.is_array()) return std::nullopt;
  std::vector<DumpRecord> records;
  for (const bj::value& v : list.as_array()) {
    if (!v.is_object()) return std::nullopt;
    const bj::object& d = v.as_object();
    for (const auto& member : d)
      if (member.key() != "version" && member.key() != "data" && member.key() != "key") {
        message = "UNKNOWN_FIELD";
        return std::nullopt;
      }
    const bj::value* version = d.if_contains("version");
    const bj::value* data = d.if_contains("data");
    const bj::value* key = d.if_contains("key");
    if (!version || !data || !key || !data->is_string() || !key->is_string()) return std::nullopt;
    // A version is a moment of the calendar in unix seconds, after its start.
    const int64_t ver = version->is_int64() ? version->as_int64() : 0;
    if (ver < kMinDumpVersion || ver > kMaxDumpVersion) {
      message = "INVALID_VERSION";
      return std::nullopt;
    }
    std::string k(key->as_string());
    if (!Tables::IsValidKey(k)) {
      message = "INVALID_KEY";
      return std::nullopt;
    }
    records.push_back(DumpRecord{std::move(k), ver, std::string(data->as_string())});
    if (!WithinPlayBounds(records.back())) {
      message = "INVALID_RECORD";
      return std::nullopt;
    }
  }
  return records;
}

}  // namespace

std::optional<std::vector<DumpRecord>> ReadDumpBody(const std::string& body, std::string& message) {
  boost::system::error_code ec;
  bj::value root = bj::parse(body, ec);
  message = "MALFORMED_BODY";
  if (ec || !root.is_object()) return std::nullopt;
  const bj::object& o = root.as_object();
  for (const auto& member : o)
    if (member.key() != "dump") {
      message = "UNKNOWN_FIELD";
      return std::nullopt;
    }
  const bj::value* list = o.if_contains("dump");
  if (!list) return std::nullopt;
  return ReadRecords(*list, message);
}

std::optional<std::vector<DumpRecord>> ReadDumpArray(const std::string& body, std::string& message) {
  boost::system::error_code ec;
  bj::value root = bj::parse(body, ec);
  message = "MALFORMED_BODY";
  if (ec) return std::nullopt;
  return ReadRecords(root, message);
}

namespace {

void PlayerInfo(CashContext& c, const httplib::Request& req, httplib::Response& res) {
  auto account = RequireSession(*c.store, req, res);
  if (!account) return;
  engine::net::FormFields form;
  if (!ReadForm(req, res, form)) return;
  if (!form.empty()) return Fail(res, 400, "UNKNOWN_FIELD");
  const auto balance = CashLedger(*c.store).Balance(*account);
  if (!balance) return Fail(res, 404, "NO_ACCOUNT");
  const std::string name = c.store->AccountName(*account).value_or(std::string());
  Ok(c, res,
     bj::object{{"player", bj::object{{"id", std::to_string(*account)},
                                      {"character_code", CharacterCodeOf(*account)},
                                      {"name", name}}},
                {"player_cash", bj::object{{"cash", *balance}}}});
}

void Cash(CashContext& c, DiamondPrices::Kind kind, const httplib::Request& req, httplib::Response& res) {
  auto account = RequireSession(*c.store, req, res);
  if (!account) return;
  if (!IsJsonBody(req)) return Fail(res, 415, "UNSUPPORTED_MEDIA_TYPE");
  if (!c.prices) return Fail(res, 500, "PRICE_TABLE_UNREADABLE");

  for (const auto& [name, value] : req.params)
    if (name != "type" && name != "sub_id") return Fail(res, 400, "UNKNOWN_FIELD");
  if (req.get_param_value_count("type") == 0) return Fail(res, 400, "MISSING_FIELD");
  // One reason and one sub id per call (a grant may name none and take its rule's amount): a
  // repeated sub id would be paid once for each time it is named.
  if (QueryCount(req, "type") > 1 || QueryCount(req, "sub_id") > 1) return Fail(res, 400, "REPEATED_FIELD");
  const std::string reason = req.get_param_value("type");
  if (IsDeveloperReason(reason) && !c.development) return Fail(res, 403, "DEVELOPMENT_ONLY");
  std::vector<int64_t> subIds;
  const std::size_t subCount = req.get_param_value_count("sub_id");
  for (std::size_t i = 0; i < subCount; ++i) {
    auto id = SubId(req.get_param_value("sub_id", i));
    if (!id) return Fail(res, 400, "INVALID_SUB_ID");
    subIds.push_back(*id);
  }
  if (kind == DiamondPrices::Kind::Use && subIds.empty()) return Fail(res, 400, "INVALID_SUB_ID");
  if (!c.prices->Knows(kind, reason)) return Fail(res, 400, "UNKNOWN_REASON");
  if (!c.prices->Total(kind, reason, subIds)) return Fail(res, 400, "UNKNOWN_SUB_ID");

  std::string message;
  auto dumps = ReadDumpBody(req.body, message);
  if (!dumps) return Fail(res, 400, message);
  // A good held beyond its cap is priced by what the call's own records say it will hold.
  const auto amount = c.prices->Total(kind, reason, subIds, [&dumps](const std::string& record, int64_t index) {
    return HeldInDump(*dumps, record, index);
  });
  if (!amount) return Fail(res, 400, "UNKNOWN_SUB_ID");

  // A grant is counted against its claim rule: a repeat beyond it is refused and pays nothing.
  std::optional<CashLedger::Claim> claim;
  const int64_t now = c.now();
  if (kind == DiamondPrices::Kind::Earn) {
    const DiamondPrices::ClaimRule* rule = c.prices->ClaimOf(reason);
    if (!rule) return Fail(res, 400, "UNKNOWN_REASON");
    if (!rule->unlimited) {
      const std::optional<int64_t> sub = subIds.empty() ? std::nullopt : std::optional<int64_t>(subIds.front());
      claim.emplace();
      claim->reason = reason;
      if (!rule->record.empty()) {
        auto key = FieldInDump(*dumps, rule->record, rule->field);
        if (!key) return Fail(res, 400, "MISSING_RECORD");
        if (!rule->countOf.empty()) {
          // The claim names the flag it sets: the count the record reaches with it.
          const int64_t count = CountFlags(*key, rule->countOf);
          if (count < 1 || count > rule->most) return Fail(res, 400, "BAD_RECORD");
          *key = std::to_string(count);
        }
        claim->key = std::move(*key);
      } else if (!rule->byReason && sub) {
        claim->key = std::to_string(*sub);
      }
      // A reward for progress pays only what the account's stored records show earned.
      if (rule->proof) {
        ClaimProof::Claim shown;
        shown.subId = sub;
        shown.carried = &*dumps;
        shown.stored = [&c, &account](const std::string& key) -> std::optional<DumpRecord> {
          std::vector<DumpRecord> found = c.store->LoadDumps(*account, {key});
          if (found.empty()) return std::nullopt;
          return std::move(found.front());
        };
        const ClaimProof::Verdict verdict = rule->proof->Judge(shown);
        if (!verdict.earned) {
          // The reason names the check that does not hold, for the developer reading the log or the reply.
          engine::Debug::LogWarning(fmt::format("[LocalServer] {0} not earned: {1}", reason, verdict.why));
          return Reply(res, 422, bj::object{{"message", "NOT_EARNED"}, {"reason", verdict.why}});
        }
        if (rule->byStep) claim->key = verdict.step;
      }
      claim->period = rule->PeriodOf(now);
      claim->times = rule->TimesOf(sub);
      claim->requiredProduct = rule->RequiredProduct(sub);
    }
  }

  const int64_t delta = kind == DiamondPrices::Kind::Use ? -*amount : *amount;
  int64_t balance = 0;
  switch (CashLedger(*c.store).Apply(*account, delta, *dumps, now, &balance, claim ? &*claim : nullptr)) {
    case CashLedger::Result::Applied: return Ok(c, res, bj::object{{"player_cash", bj::object{{"cash", balance}}}});
    case CashLedger::Result::NotEnough: return Fail(res, 422, "NOT_ENOUGH_CASH");
    case CashLedger::Result::TooLarge: return Fail(res, 422, "CASH_LIMIT");
    case CashLedger::Result::NoAccount: return Fail(res, 404, "NO_ACCOUNT");
    case CashLedger::Result::StoreFailed: return Fail(res, 500, "STORE_FAILED");
    case CashLedger::Result::AlreadyClaimed: return Fail(res, 409, "ALREADY_CLAIMED");
    case CashLedger::Result::NotPurchased: return Fail(res, 403, "NOT_PURCHASED");
    case CashLedger::Result::NotYours: return Fail(res, 403, "TRANSACTION_OF_ANOTHER");
  }
}

}  // namespace

std::string DiamondPricesPath(const std::string& contentRoot) {
  const std::string root = contentRoot.empty() ? engine::DefaultContentRoot() : contentRoot;
  return root + "/server/diamond_prices.json";
}

std::string CharacterCodeOf(int64_t accountId) {
  // An odd multiplier is a bijection on 64 bits: distinct accounts get distinct codes.
  const uint64_t mixed = static_cast<uint64_t>(accountId) * 0x9E3779B97F4A7C15ull;
  return fmt::format("{:016X}", mixed);
}

void RegisterCashEndpoints(Routes& routes, Store& store, const std::string& contentRoot,
                           std::function<int64_t()> nowSeconds, bool development) {
  auto c = std::make_shared<CashContext>();
  c->store = &store;
  c->now = std::move(nowSeconds);
  c->development = development;
  c->prices = DiamondPrices::Load(DiamondPricesPath(contentRoot), &c->pricesError);
  routes.Post("/player/info", [c](const httplib::Request& req, httplib::Response& res) { PlayerInfo(*c, req, res); });
  routes.Post("/cash/earn", [c](const httplib::Request& req, httplib::Response& res) {
    Cash(*c, DiamondPrices::Kind::Earn, req, res);
  });
  routes.Post("/cash/use", [c](const httplib::Request& req, httplib::Response& res) {
    Cash(*c, DiamondPrices::Kind::Use, req, res);
  });
}

}  // namespace localserver
