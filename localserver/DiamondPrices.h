#pragma once
// How many diamonds each cash call is worth: the client sends only the reason code and the sub
// id(s), so the server holds the amounts. The table is content/server/diamond_prices.json:
//   {"use":  {"<reason>": rule, ...},
//    "earn": {"<reason>": rule, ...}}
// where a rule holds any of
//   "amount": n              the same amount for every sub id
//   "by_sub_id": {"id": n}   an amount per sub id (wins over "amount")
//   "sub_id_is_amount": max  the sub id is the amount itself, from 1 to max (uses only: a grant's
//                            amount is never the client's word)
//   "table_price": "<key>"   the amount of sub id N is the "Price" of the row with "Index" N of
//                            the static table <key> (content/tables/<key>.json), so the table and
//                            the server cannot disagree; "by_sub_id" entries win over it
//   "over_cap": {"record": "<dump key>", "above": n, "amount": m, "except": [id, ...]}
//                            a sub id priced by the members above costs m instead when the call's
//                            dump of that record kind holds the row of "Index" = the sub id with a
//                            "value" above n: the good is held beyond its cap, so the client sells
//                            something else under the same sub id; the ids of "except" never are
// A sub id that no member of its rule prices is not accepted. A reason the table does not name is
// not accepted either.
//
// Every grant also says how often it pays, in its rule's member "claim" (a grant without one is
// not accepted; spends have none):
//   "per": "ever" | "day" | "week"    the period its claims are counted in; the day and the week
//                                     start at the game's daily reset, 12:00 UTC (the week on Monday)
//   "by": "sub_id"                    what tells one claim from another: the sub id (the default),
//         | "reason"                  nothing (every claim of the reason counts together),
//         | "step"                    the step the proof names (the level reached, the mark set),
//         | {"record": k, "field": f} or the field f of the first row of the call's own dump of k
//         | {"record": k, "field": f,   or how many of that field's "/"-joined flags read w (any
//            "count": w, "most": n}     letter case), from 1 to n: one claim per flag set
//   "times": n                        claims paid per claim and period (1 unless given)
//   "times_by_sub_id": {"id": n}      the same for one sub id (wins over "times")
//   "requires": "<product id>"        paid only to an account with a checked store purchase of it
//   "requires_by_sub_id": {"id": "<product id>"}   the same for one sub id (wins over "requires")
//   "unlimited": true                 no count at all (the developer tools' grant only)
//   "proof": check | [check, ...]     what in the account's stored records shows the step earned
//                                     (ClaimProof.h); a claim they do not show pays nothing
//
// Grants come in two kinds. Rewards for progress (pass steps and boxes, level-ups, achievements,
// missions, friends, attendance days, resident and house rewards, draw bonuses) each have a proof:
// the stored record and field that show the step reached. Rewards for an act no record keeps (an
// advert watched, a fairy caught, a balloon tapped, a gift followed, a trade) have none: their
// period caps bound them.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "localserver/ClaimProof.h"

namespace localserver {

class DiamondPrices {
 public:
  enum class Kind { Use, Earn };

  struct OverCap {
    std::string record;
    int64_t above = 0;
    int64_t amount = 0;
    std::set<int64_t> except;
  };

  enum class Period { Ever, Day, Week };
  struct ClaimRule {
    Period per = Period::Ever;
    bool byReason = false;
    std::string record;  // with field: the claim is told apart by a field of this record
    std::string field;
    std::string countOf;  // with record and field: by how many of its flags read this
    int64_t most = 0;     // the highest such count a claim may name
    int64_t times = 1;
    std::map<int64_t, int64_t> timesBySubId;
    std::string requiredProduct;
    std::map<int64_t, std::string> requiredBySubId;
    bool unlimited = false;
    bool byStep = false;
    std::shared_ptr<const ClaimProof> proof;

    // The period that holds the moment (unix seconds): 0 for ever, else the day or week number.
    int64_t PeriodOf(int64_t now) const;
    int64_t TimesOf(std::optional<int64_t> subId) const;
    const std::string& RequiredProduct(std::optional<int64_t> subId) const;
  };

  struct Rule {
    std::optional<int64_t> amount;
    std::map<int64_t, int64_t> bySubId;
    std::optional<int64_t> subIdIsAmount;
    std::optional<OverCap> overCap;
    std::optional<ClaimRule> claim;
  };

  // The amount the call's dump holds of the row with that Index in that record kind, if any.
  using HeldAmount = std::function<std::optional<double>(const std::string& record, int64_t index)>;

  // Reads the table's text; none (and the reason) when it is not a table of this form. Static
  // tables named by "table_price" are read from tablesDir.
  static std::optional<DiamondPrices> Parse(const std::string& text, std::string* error = nullptr,
                                            const std::string& tablesDir = {});
  // Reads the file; an absent file gives an empty table (every call refused). Static tables come
  // from the "tables" folder beside the file's folder (content/server -> content/tables).
  static std::optional<DiamondPrices> Load(const std::string& path, std::string* error = nullptr);

  bool Knows(Kind kind, const std::string& reason) const;
  // The claim rule of a grant (every grant has one), or null.
  const ClaimRule* ClaimOf(const std::string& reason) const;
  // The amount of one sub id, or none when the rule does not price it. held reads the call's dump
  // for "over_cap"; without it no sub id is over its cap.
  std::optional<int64_t> Price(Kind kind, const std::string& reason, int64_t subId, const HeldAmount& held = {}) const;
  // The sum over the sub ids; with no sub id the rule's "amount".
  std::optional<int64_t> Total(Kind kind, const std::string& reason, const std::vector<int64_t>& subIds,
                               const HeldAmount& held = {}) const;

  const std::map<std::string, Rule>& Rules(Kind kind) const { return kind == Kind::Use ? use_ : earn_; }

 private:
  std::map<std::string, Rule> use_;
  std::map<std::string, Rule> earn_;
};

}  // namespace localserver
