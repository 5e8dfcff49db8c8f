#pragma once
// What shows that a reward for progress was earned: checks of the account's stored records (and of
// the copy of a record the claim carries, where that copy is one step of play from the stored one)
// against the static tables. A claim whose checks do not all hold is not earned (422 "NOT_EARNED",
// with the first failing check's reason as "reason").
// A record the account has not stored yet is judged at its defaults: no rows, every count 0, no
// flag or day taken, a level 1; a row only the call's copy holds starts from those defaults too.
// A carried copy is believed only when its version is newer than the stored one's.
//
// A check is a JSON object with "kind"; records are named by their server key, static tables by
// their key (content/tables/<key>.json). Shared members:
//   "row": {"<member>": v, ...}   the rows of the record whose members equal v: a number, a text,
//                                 "sub_id" (the claim's sub id) or a list of any of these; without
//                                 "row" every row (the check holds when one row meets it)
//   a target T: a number, "sub_id", or {"table": t, "row": {...} | "same", "field": f,
//                                 "item": "sub_id" | n, "plus": k}: the field of the table's row
//                                 (of the row with the record row's "Index" for "same"); with
//                                 "item" its n-th "/"-joined item (from 1), plus k
// Kinds:
//   "count"   {"record", "row", "field", "reaches": T, "carried": true, "spent": s, "most": m,
//             "within": {"record", "field", "from": n}, "from": f}: the row's field (a number or a
//             number's text; f for a row not stored yet, else 0) is at least T. With "carried", or the field of the call's copy of the record,
//             when it is newer and its field passes at most one of the targets T takes (all items of
//             a table field, else T itself) beyond the stored one, lies at most m above it and does
//             not pass the "within" record's field (of its first stored row, n when none is stored;
//             of the call's newer copy when one above). A carried count of one target needs "most"
//             or "within". With "spent", the call's copy shows the field after the claim took s off
//             it: it is judged at its field + s.
//   "is"      {"record", "row", "field", "value": v, "carried": true}: the stored row's field equals
//             v (flags also as the texts "true"/"false", texts in any letter case); with "carried",
//             or the call's newer copy's, when that copy turns the field to v in one row at most.
//   "rows"    {"record", "where": {"<member>": c}, "reaches": T, "less": {"record", "where"},
//             "carried": true}: as many stored rows meet every condition (c: a value, {"above": n}
//             or {"not": v}) as T, less the rows of the other record that meet its conditions; with
//             "carried", the count of the call's newer copies (of either record) when it passes at
//             most one of the targets T takes beyond the stored count.
//   "before"  {"record", "row", "field", "value": v, "day": "sub_id" | n, "carried": true}: the
//             steps before the claimed day are taken: with "row", the first day - 1 "/"-joined
//             items of the stored row's field read v (with "carried", or of the call's newer copy
//             when it takes just one more of them); without "row", every stored row whose "Index"
//             is below the day has the field v (with "carried", or every such row of the call's
//             newer copy, when the stored copy lacks just one of them), and there are day - 1.
//   "level"   {"record", "field", "levels": {"table", "field", "where": {"<member>": v}}}: the
//             claim's step is the level the record shows: the call's copy when it is newer and one
//             level above the stored one, else the stored one; it must be a level of the table (of
//             a table row meeting "where").
//   "steps"   {"record", "row", "fields": [f, ...], "reached": {"record", "row", "field",
//             "carried": true, "from": n}, "unlocked": {"<f>": "<flag member>"}, "pays": {"table",
//             "fields": [g, ...]}}: the call's newer copy marks steps (items of the "/"-joined flag
//             fields) that the stored one does not; each lies at a position up to the reached value
//             (of the stored row, of the same row when "reached" names no record; the carried
//             copy's when one above, with "carried"; n, else 0, for a row not stored yet), on a
//             field whose "unlocked" flag the stored row holds; with "pays", one of them is the
//             "Currency/101/<sub id>" entry of the "@"-joined field g of the table row of the same
//             "Index". The claim's step is that mark.
//   "stamps"  {"record", "flags", "count", "table", "targets", "kinds", "amounts"}: the call's newer
//             copy marks a stamp k of a row (a list of flags) that the stored row does not, whose
//             table row (same "Index") pays diamonds (kinds[k] 1) of the sub id (amounts[k]) at a
//             count (the row's count, judged as "count" with "carried") of at least targets[k].
//   "quests"  {"record", "states", "table", "quests", "days"}: the call's newer copy completes a
//             quest of day d (the states field + d: "count/flag" entries joined by "@") that the
//             stored row has not completed, whose table entry (quests field + d: "mission/target/
//             type/id/value") pays "Currency"/"101" of the sub id at a count of at least its target.
//   "bonus"   {"record", "flags", "count", "table", "list"}: the call's newer copy marks a bonus k
//             (a "/"-joined flag) that the stored row does not, whose table entry k ("type/id/value/
//             target", joined by "@") pays "Currency"/"101" of the sub id, at a count (judged as
//             "count" with "carried", against the list's targets) of at least its target.
// Records of the compressed kinds (Furniture, Customize, PlaceFurniture) are read decompressed.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "localserver/Store.h"

namespace localserver {

class ClaimProof {
 public:
  // One check or a list of checks (all must hold), as JSON text; static tables from tablesDir.
  // Null (and the reason) for anything else.
  static std::shared_ptr<const ClaimProof> Parse(const std::string& jsonText, const std::string& tablesDir,
                                                 std::string* error = nullptr);

  struct Claim {
    std::optional<int64_t> subId;
    // The records the call carries, and the account's stored copy of a record kind.
    const std::vector<DumpRecord>* carried = nullptr;
    std::function<std::optional<DumpRecord>(const std::string& key)> stored;
  };
  struct Verdict {
    bool earned = false;
    // What tells this claim's step from another's, when a check names it ("level", "steps",
    // "stamps", "quests", "bonus").
    std::string step;
    // Why it is not earned.
    std::string why;
  };
  Verdict Judge(const Claim& claim) const;
  // Whether a check names the claim's step.
  bool NamesStep() const;

  struct Check;
  ~ClaimProof();

 private:
  ClaimProof() = default;
  std::vector<std::unique_ptr<Check>> checks_;
};

}  // namespace localserver
