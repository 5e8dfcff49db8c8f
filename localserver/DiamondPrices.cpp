/*
 * Turns the JSON price table into rules for spending ("use") and granting ("earn") diamonds and
 * answers what a reason costs or pays. Load finds the file and the static tables beside it, Parse
 * reads both sections through ReadRules, and any bad entry refuses the whole table. Price then
 * looks up one sub id, Total adds up a list of them, and ClaimOf hands out the rule that limits
 * how often a grant is paid. Amounts stay between 0 and the ledger's largest balance throughout,
 * which the overflow check in Total relies on.
 */
#include "localserver/DiamondPrices.h"

#include <boost/json.hpp>

#include <filesystem>

#include "engine/io/FileSystem.h"
#include "localserver/CashLedger.h"

namespace localserver {
namespace bj = boost::json;

namespace {

// A whole number of diamonds, 0 .. the largest balance.
std::optional<int64_t> Amount(const bj::value& v) {
  // Boost.JSON stores a whole number as int64 when it fits and as uint64 only above that; a number
  // written with a fraction or exponent becomes a double, so 5.0 and 1e3 are refused.
  int64_t n = 0;
  if (v.is_int64()) n = v.as_int64();
  else if (v.is_uint64() && v.as_uint64() <= static_cast<uint64_t>(CashLedger::kMaxBalance))
    n = static_cast<int64_t>(v.as_uint64());
  else return std::nullopt;
  if (n < 0 || n > CashLedger::kMaxBalance) return std::nullopt;
  return n;
}

// Reads a JSON member name as a 32-bit sub id: digits with an optional minus, so "+5" and " 5" are
// refused. Leading zeros are accepted, which makes "7" and "007" the same id; the later entry then
// replaces the earlier one in the callers' maps.
std::optional<int64_t> SubIdKey(const std::string& key) {
  // The longest 32-bit value, "-2147483648", has 11 characters; the limit also keeps std::stoll
  // below from throwing on overflow.
  if (key.empty() || key.size() > 11) return std::nullopt;
  std::size_t i = key[0] == '-' ? 1 : 0;
  // A lone "-" has no digits, and std::stoll would throw on it.
  if (i == key.size()) return std::nullopt;
  for (std::size_t j = i; j < key.size(); ++j)
    if (key[j] < '0' || key[j] > '9') return std::nullopt;
  const int64_t v = std::stoll(key);
  if (v < INT32_MIN || v > INT32_MAX) return std::nullopt;
  return v;
}

std::optional<std::string> ReadFile(const std::string& path) { return engine::FileSystem().ReadAllText(path); }

// The "Price" of every row of a static table by its "Index"; rows without a whole Index or with a
// price that is not a whole amount (such as -1, not sold) are left out.
bool ReadTablePrices(const std::string& tablesDir, const std::string& key, std::map<int64_t, int64_t>& out,
                     std::string* error) {
  auto fail = [error](std::string why) {
    if (error) *error = std::move(why);
    return false;
  };
  // The key becomes part of a file name, so separators and dots are refused: "Shop" reads
  // Shop.json in tablesDir, while "Shop.json" or "../Shop" fails.
  if (key.empty() || key.find_first_of("/\\.") != std::string::npos) return fail("bad table_price key " + key);
  auto text = ReadFile(tablesDir + "/" + key + ".json");
  if (!text) return fail("cannot read the table " + key);
  boost::system::error_code ec;
  bj::value rows = bj::parse(*text, ec);
  if (ec || !rows.is_array()) return fail("the table " + key + " is not a JSON array");
  for (const bj::value& row : rows.as_array()) {
    if (!row.is_object()) continue;
    const bj::value* index = row.as_object().if_contains("Index");
    const bj::value* price = row.as_object().if_contains("Price");
    if (!index || !price || !index->is_int64()) continue;
    // When two rows share an Index, the last one with a usable price wins. A price written as a
    // text is left out too.
    if (auto amount = Amount(*price)) out[index->as_int64()] = *amount;
  }
  return true;
}

// Reads the price that replaces the usual one once the account holds more than a limit. "except"
// is optional and lists sub ids that keep their usual price. On failure out may be partly filled,
// so the caller must drop the rule.
bool ReadOverCap(const bj::value& value, DiamondPrices::OverCap& out, const std::string& name, std::string* error) {
  auto fail = [&](std::string why) {
    if (error) *error = std::move(why) + " of " + name;
    return false;
  };
  if (!value.is_object()) return fail("over_cap is not an object");
  // Members may come in any order and 0 is a valid amount, so presence is tracked apart from the
  // values.
  bool haveRecord = false, haveAbove = false, haveAmount = false;
  for (const auto& [member, v] : value.as_object()) {
    if (member == "record") {
      if (!v.is_string() || v.as_string().empty()) return fail("bad over_cap record");
      out.record = std::string(v.as_string());
      haveRecord = true;
    } else if (member == "above" || member == "amount") {
      auto n = Amount(v);
      if (!n) return fail("bad over_cap " + std::string(member));
      (member == "above" ? out.above : out.amount) = *n;
      (member == "above" ? haveAbove : haveAmount) = true;
    } else if (member == "except") {
      if (!v.is_array()) return fail("over_cap except is not a list");
      for (const bj::value& id : v.as_array()) {
        if (!id.is_int64()) return fail("bad over_cap except entry");
        out.except.insert(id.as_int64());
      }
    } else {
      return fail("unknown over_cap member " + std::string(member));
    }
  }
  if (!haveRecord || !haveAbove || !haveAmount) return fail("over_cap needs record, above and amount");
  return true;
}

// Reads how often, and on what conditions, a grant may be claimed. Members come in any order, so
// rules that tie two of them together are checked only after the loop.
bool ReadClaim(const bj::value& value, DiamondPrices::ClaimRule& out, const std::string& name, std::string* error,
               const std::string& tablesDir) {
  auto fail = [&](std::string why) {
    if (error) *error = std::move(why) + " of the claim of " + name;
    return false;
  };
  if (!value.is_object()) return fail("not an object");
  // A limit of at least 1; 0 and negative numbers are refused.
  auto whole = [](const bj::value& v) -> std::optional<int64_t> {
    if (!v.is_int64() || v.as_int64() < 1) return std::nullopt;
    return v.as_int64();
  };
  for (const auto& [member, v] : value.as_object()) {
    if (member == "per") {
      // A value that is not a text becomes an empty one and ends at "bad per" with the unknown
      // words.
      const std::string per = v.is_string() ? std::string(v.as_string()) : std::string();
      if (per == "ever") out.per = DiamondPrices::Period::Ever;
      else if (per == "day") out.per = DiamondPrices::Period::Day;
      else if (per == "week") out.per = DiamondPrices::Period::Week;
      else return fail("bad per");
    } else if (member == "by") {
      if (v.is_string() && v.as_string() == "sub_id") {
        out.byReason = false;
      } else if (v.is_string() && v.as_string() == "reason") {
        out.byReason = true;
      } else if (v.is_string() && v.as_string() == "step") {
        out.byStep = true;
      } else if (v.is_object()) {
        const bj::value* record = v.as_object().if_contains("record");
        const bj::value* field = v.as_object().if_contains("field");
        const bj::value* count = v.as_object().if_contains("count");
        const bj::value* most = v.as_object().if_contains("most");
        // Exactly "record" and "field", or these two with "count" and "most". A "most" without
        // "count" makes three members where two are wanted and is refused, as is any unknown
        // member.
        if (v.as_object().size() != (count ? 4u : 2u) || !record || !field || !record->is_string() ||
            !field->is_string() || record->as_string().empty() || field->as_string().empty())
          return fail("bad by");
        if (count && (!count->is_string() || count->as_string().empty() || !most || !whole(*most)))
          return fail("bad by");
        out.record = std::string(record->as_string());
        out.field = std::string(field->as_string());
        if (count) {
          out.countOf = std::string(count->as_string());
          // whole accepted this value in the check above, so the result is present.
          out.most = *whole(*most);
        }
      } else {
        return fail("bad by");
      }
    } else if (member == "times") {
      auto n = whole(v);
      if (!n) return fail("bad times");
      out.times = *n;
    } else if (member == "times_by_sub_id" || member == "requires_by_sub_id") {
      if (!v.is_object()) return fail("bad " + std::string(member));
      for (const auto& [key, entry] : v.as_object()) {
        // Both members use the same key format as "by_sub_id", so one sub id is spelled alike in
        // all three.
        auto id = SubIdKey(std::string(key));
        if (!id) return fail("bad " + std::string(member) + " entry");
        if (member == "times_by_sub_id") {
          auto n = whole(entry);
          if (!n) return fail("bad times_by_sub_id entry");
          out.timesBySubId[*id] = *n;
        } else {
          if (!entry.is_string() || entry.as_string().empty()) return fail("bad requires_by_sub_id entry");
          out.requiredBySubId[*id] = std::string(entry.as_string());
        }
      }
    } else if (member == "requires") {
      if (!v.is_string() || v.as_string().empty()) return fail("bad requires");
      out.requiredProduct = std::string(v.as_string());
    } else if (member == "proof") {
      std::string why;
      // ClaimProof parses text, so the value is serialized again; its own reason is passed on when
      // it refuses the proof.
      out.proof = ClaimProof::Parse(bj::serialize(v), tablesDir, &why);
      if (!out.proof) return fail(why);
    } else if (member == "unlimited") {
      if (!v.is_bool()) return fail("bad unlimited");
      out.unlimited = v.as_bool();
    } else {
      return fail("unknown member " + std::string(member));
    }
  }
  // A developer's grant may be unlimited; no other.
  if (out.unlimited && !(name == "Cheat" || name.starts_with("Cheat_"))) return fail("unlimited grant");
  // A claim by step is told from another by the step its proof names; with no such check there
  // would be nothing to tell two claims apart. It must wait for the loop's end because "by" may
  // come before "proof".
  if (out.byStep && !(out.proof && out.proof->NamesStep())) return fail("a claim by step without a proof naming it");
  return true;
}

// Reads one section into out, keyed by reason. earn selects the stricter grant rules: a claim rule
// is required and the client may not name the amount, while a spend must not have a claim at all.
bool ReadRules(const bj::value* section, std::map<std::string, DiamondPrices::Rule>& out, std::string* error,
               const std::string& tablesDir, bool earn) {
  auto fail = [error](std::string why) {
    if (error) *error = std::move(why);
    return false;
  };
  // An absent section is valid and leaves its map empty, so every reason of that kind is unknown.
  if (!section) return true;
  if (!section->is_object()) return fail("a section is not an object");
  for (const auto& [reason, ruleValue] : section->as_object()) {
    const std::string name(reason);
    if (!ruleValue.is_object()) return fail("rule of " + name + " is not an object");
    DiamondPrices::Rule rule;
    // Kept apart until all members are read, so the outcome does not depend on their order. With
    // by_sub_id {"3": 50} and table prices 3: 80 and 4: 90, the rule ends with 3: 50 and 4: 90.
    std::map<int64_t, int64_t> tablePrices;
    for (const auto& [member, value] : ruleValue.as_object()) {
      if (member == "amount") {
        rule.amount = Amount(value);
        if (!rule.amount) return fail("bad amount of " + name);
      } else if (member == "sub_id_is_amount") {
        // A grant is worth what the server's table says, never what the client names.
        if (earn) return fail("sub_id_is_amount of the grant " + name + ": the client would name the amount");
        // Holds the largest sub id accepted as its own price: at 500, sub id 120 costs 120, while
        // 501 falls back to "amount", or has no price without one.
        rule.subIdIsAmount = Amount(value);
        if (!rule.subIdIsAmount) return fail("bad sub_id_is_amount of " + name);
      } else if (member == "by_sub_id") {
        if (!value.is_object()) return fail("by_sub_id of " + name + " is not an object");
        for (const auto& [key, price] : value.as_object()) {
          auto id = SubIdKey(std::string(key));
          auto amount = Amount(price);
          if (!id || !amount) return fail("bad by_sub_id entry of " + name);
          rule.bySubId[*id] = *amount;
        }
      } else if (member == "over_cap") {
        rule.overCap.emplace();
        if (!ReadOverCap(value, *rule.overCap, name, error)) return false;
      } else if (member == "claim") {
        if (!earn) return fail("claim of the spend " + name + ": only grants are claimed");
        rule.claim.emplace();
        if (!ReadClaim(value, *rule.claim, name, error, tablesDir)) return false;
      } else if (member == "table_price") {
        if (!value.is_string()) return fail("table_price of " + name + " is not a text");
        if (!ReadTablePrices(tablesDir, std::string(value.as_string()), tablePrices, error)) return false;
      } else {
        return fail("unknown member " + std::string(member) + " of " + name);
      }
    }
    rule.bySubId.merge(tablePrices);  // entries already set by "by_sub_id" stay
    // A grant pays only as often as its claim rule says: one without a rule is refused here.
    if (earn && !rule.claim) return fail("the grant " + name + " has no claim rule");
    out[name] = std::move(rule);
  }
  return true;
}

}  // namespace

// Root members other than the two sections are ignored. The result is built locally and returned
// only when both sections are good, so a caller gets no half-read table.
std::optional<DiamondPrices> DiamondPrices::Parse(const std::string& text, std::string* error,
                                                  const std::string& tablesDir) {
  boost::system::error_code ec;
  bj::value root = bj::parse(text, ec);
  if (ec || !root.is_object()) {
    if (error) *error = "the price table is not a JSON object";
    return std::nullopt;
  }
  DiamondPrices prices;
  if (!ReadRules(root.as_object().if_contains("use"), prices.use_, error, tablesDir, false)) return std::nullopt;
  if (!ReadRules(root.as_object().if_contains("earn"), prices.earn_, error, tablesDir, true)) return std::nullopt;
  return prices;
}

std::optional<DiamondPrices> DiamondPrices::Load(const std::string& path, std::string* error) {
  std::error_code ec;
  // Without a file the price table is empty rather than an error: no reason is known and nothing
  // has a price.
  if (!std::filesystem::exists(path, ec)) return DiamondPrices{};
  auto text = ReadFile(path);
  if (!text) {
    if (error) *error = "cannot read " + path;
    return std::nullopt;
  }
  // Two levels up from the file, then "tables": content/server/prices.json leads to
  // content/tables.
  const std::filesystem::path tables = std::filesystem::path(path).parent_path().parent_path() / "tables";
  return Parse(*text, error, tables.string());
}

bool DiamondPrices::Knows(Kind kind, const std::string& reason) const { return Rules(kind).contains(reason); }

// Null for a reason that is not a grant, spends included. The pointer leads into earn_, so it must
// not be used after this object is gone or assigned to.
const DiamondPrices::ClaimRule* DiamondPrices::ClaimOf(const std::string& reason) const {
  auto it = earn_.find(reason);
  return it != earn_.end() && it->second.claim ? &*it->second.claim : nullptr;
}

// Numbers the period that a time in Unix seconds falls into; two claims with equal numbers share
// one period. For Day, 43200 (noon of 1970-01-01) gives 0 and 129600 gives 1; Ever puts all times
// into period 0.
int64_t DiamondPrices::ClaimRule::PeriodOf(int64_t now) const {
  // The game's day starts at 12:00 UTC, its week on Monday at 12:00 UTC (1970-01-05 12:00).
  constexpr int64_t kDay = 86400, kWeek = 7 * kDay, kNoon = kDay / 2, kMondayNoon = 4 * kDay + kNoon;
  // C++ division rounds toward zero, which would put the time before the first boundary into
  // period 0 as well. Rounding down keeps them apart: at 43199 the day is floorDiv(-1, 86400) =
  // -1.
  auto floorDiv = [](int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0); };
  switch (per) {
    case Period::Ever: return 0;
    case Period::Day: return floorDiv(now - kNoon, kDay);
    case Period::Week: return floorDiv(now - kMondayNoon, kWeek);
  }
  return 0;
}

// The sub id's own limit wins over the general one: with times 1 and times_by_sub_id {"7": 3}, sub
// id 7 gets 3, and sub id 8 or a claim without a sub id gets 1.
int64_t DiamondPrices::ClaimRule::TimesOf(std::optional<int64_t> subId) const {
  if (subId)
    if (auto it = timesBySubId.find(*subId); it != timesBySubId.end()) return it->second;
  return times;
}

// Chosen in the same way as TimesOf. The result refers into this rule, so the rule must outlive
// its use.
const std::string& DiamondPrices::ClaimRule::RequiredProduct(std::optional<int64_t> subId) const {
  if (subId)
    if (auto it = requiredBySubId.find(*subId); it != requiredBySubId.end()) return it->second;
  return requiredProduct;
}

// Empty when the reason is unknown or nothing prices this sub id, which differs from a price of 0.
std::optional<int64_t> DiamondPrices::Price(Kind kind, const std::string& reason, int64_t subId,
                                            const HeldAmount& held) const {
  const auto& rules = Rules(kind);
  auto it = rules.find(reason);
  if (it == rules.end()) return std::nullopt;
  const Rule& rule = it->second;
  // The fixed amount is the fallback; an entry for the sub id comes first, then the sub id itself
  // as the amount when it lies in 1 .. the rule's maximum.
  std::optional<int64_t> price = rule.amount;
  if (auto p = rule.bySubId.find(subId); p != rule.bySubId.end()) price = p->second;
  else if (rule.subIdIsAmount && subId >= 1 && subId <= *rule.subIdIsAmount) price = subId;
  // The over-cap price only replaces a price already found; it does not give one to a sub id that
  // has none. Without a held callback the usual price stands.
  if (!price || !rule.overCap || !held || rule.overCap->except.contains(subId)) return price;
  const auto amount = held(rule.overCap->record, subId);
  // Strictly above: with above 100, holding 100 keeps the usual price and 101 takes the over-cap
  // one. An unknown held amount keeps the usual price.
  if (amount && *amount > static_cast<double>(rule.overCap->above)) return rule.overCap->amount;
  return price;
}

std::optional<int64_t> DiamondPrices::Total(Kind kind, const std::string& reason, const std::vector<int64_t>& subIds,
                                            const HeldAmount& held) const {
  const auto& rules = Rules(kind);
  auto it = rules.find(reason);
  if (it == rules.end()) return std::nullopt;
  // Without sub ids only the fixed amount counts, with no over-cap check; it is empty when the
  // rule has none.
  if (subIds.empty()) return it->second.amount;
  int64_t total = 0;
  // An id listed twice is counted twice, and one id without a price makes the whole total empty.
  for (int64_t id : subIds) {
    auto p = Price(kind, reason, id, held);
    // Compared with the room left, so the sum cannot overflow: if the largest balance were 100 and
    // total 90, a price of 10 would fit and 11 would be refused.
    if (!p || *p > CashLedger::kMaxBalance - total) return std::nullopt;
    total += *p;
  }
  return total;
}

}  // namespace localserver
