/*
 * Decides whether a claimed reward has been earned, by testing the account's stored records
 * against a list of checks written in JSON. Parse reads the checks through a Reader that collects
 * failures, and a proof with any failure is dropped whole; Judge runs the checks in order and
 * stops at the first that does not hold. The stored copy of a record is the base of a judgement,
 * and the copy sent with the call comes in only when its version is higher, its counts within
 * bounds the check sets. Some checks also name the step being claimed, the text that tells one
 * claim of a reward from another, and a proof may hold one such check at most. Tables are loaded
 * while parsing and stay unchanged afterwards, so judging writes only to the verdict.
 */
#include "localserver/ClaimProof.h"

#include <boost/json.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <set>
#include <string_view>

#include "engine/io/Compression.h"
#include "engine/io/FileSystem.h"
#include "engine/text/Split.h"
#include "engine/time/DateTime.h"

namespace localserver {
namespace bj = boost::json;

namespace {

using Table = std::shared_ptr<const bj::array>;

// ---- values

std::optional<double> NumberOf(const bj::value* v) {
  // Accepts a number or a text that is a number from end to end: the text "12" reads as 12, while
  // "12a" or " 12" gives none. Callers rely on none, not 0, to tell an unreadable value from a
  // real zero.
  if (!v) return std::nullopt;
  if (v->is_int64()) return static_cast<double>(v->as_int64());
  if (v->is_uint64()) return static_cast<double>(v->as_uint64());
  if (v->is_double()) return std::isfinite(v->as_double()) ? std::optional<double>(v->as_double()) : std::nullopt;
  if (!v->is_string()) return std::nullopt;
  const std::string_view text = v->as_string();
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // from_chars also accepts texts such as "inf" and "nan", so the finite test is needed here as
  // well as for JSON doubles.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
  return number;
}

// Wraps the text as a JSON value so that split parts of a cell follow the same number rules as
// whole members.
std::optional<double> NumberOf(std::string_view text) {
  const bj::value v(bj::string_view(text.data(), text.size()));
  return NumberOf(&v);
}

// The sizes are compared first because std::equal is given no end for b. The cast to unsigned char
// is needed since tolower is undefined for negative char values.
bool SameText(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// A flag: a JSON flag or its text in any letter case.
std::optional<bool> TruthOf(const bj::value* v) {
  // None means absent or unreadable, which is not the same as false; the callers that want it to
  // count as false say so with value_or.
  if (!v) return std::nullopt;
  if (v->is_bool()) return v->as_bool();
  if (!v->is_string()) return std::nullopt;
  if (SameText(v->as_string(), "true")) return true;
  if (SameText(v->as_string(), "false")) return false;
  return std::nullopt;
}

bool IsTrue(std::string_view text) { return SameText(text, "true"); }

// Equal as numbers, as flags or as texts in any letter case.
bool SameValue(const bj::value* held, const bj::value& wanted) {
  // The type of wanted picks the comparison, so the order of the arguments matters: a wanted
  // number 3 matches a held 3, 3.0 or "3", but a wanted text "3" does not match a held number 3.
  // An absent member equals nothing, and neither does a wanted null, list or object.
  if (!held) return false;
  if (wanted.is_number()) {
    const auto a = NumberOf(held), b = NumberOf(&wanted);
    return a && b && *a == *b;
  }
  if (wanted.is_bool()) {
    const auto truth = TruthOf(held);
    return truth && *truth == wanted.as_bool();
  }
  return wanted.is_string() && held->is_string() && SameText(held->as_string(), wanted.as_string());
}

const bj::value* Member(const bj::object& row, const std::string& name) { return row.if_contains(name); }

std::string TextOf(const bj::object& row, const std::string& name) {
  const bj::value* v = row.if_contains(name);
  return v && v->is_string() ? std::string(v->as_string()) : std::string();
}

// A missing, non-text or empty member gives no items at all, so code that counts items or indexes
// by position starts from zero.
std::vector<std::string> Items(const bj::object& row, const std::string& name, char separator) {
  const std::string text = TextOf(row, name);
  return text.empty() ? std::vector<std::string>{} : engine::text::Split(text, separator);
}

// ---- records

struct Copy {
  int64_t version = 0;
  std::vector<bj::object> rows;
};

// Unpacks a compressed dump first, and gives none when it cannot be unpacked or is not a JSON
// list. Entries that are not objects are dropped, so the first row of a copy is the first object
// of the list.
std::optional<Copy> ReadCopy(const DumpRecord& record) {
  std::string text = record.data;
  if (engine::Compression::IsCompressedForm(text)) {
    try {
      text = engine::Compression::DeCompression(text);
    } catch (const engine::CompressionError&) {
      return std::nullopt;
    }
  }
  boost::system::error_code ec;
  const bj::value rows = bj::parse(text, ec);
  if (ec || !rows.is_array()) return std::nullopt;
  Copy copy;
  copy.version = record.version;
  for (const bj::value& row : rows.as_array())
    if (row.is_object()) copy.rows.push_back(row.as_object());
  return copy;
}

// The account's stored copy of the record; with none stored, its defaults (no rows, version 0),
// from which a new account's first claims are judged. None when the stored copy cannot be read.
std::optional<Copy> StoredCopy(const ClaimProof::Claim& claim, const std::string& key) {
  const std::optional<DumpRecord> record = claim.stored ? claim.stored(key) : std::nullopt;
  // Nothing stored and an unreadable copy are kept apart: the first gives an empty copy that can
  // still be judged, the second gives none and makes the check fail. At version 0, the empty copy
  // is older than any carried one with a positive version.
  if (!record) return Copy{};
  std::optional<Copy> copy = ReadCopy(*record);
  // A version beyond the calendar (stored before versions were checked) is none.
  if (copy && copy->version > engine::DateTime::kMaxUnixSeconds) copy->version = 0;
  return copy;
}

// A row at its defaults: every member absent (no count, no flag, nothing taken).
const bj::object& DefaultRow() {
  // There is one such object for the whole run because RowPair::Shown and CountCheck recognise a
  // defaults row by its address. A copy of it would be taken for a stored row.
  static const bj::object none;
  return none;
}

// The call's copy of the record, when it is newer than the stored one.
std::optional<Copy> NewerCarriedCopy(const ClaimProof::Claim& claim, const std::string& key, const Copy& stored) {
  if (!claim.carried) return std::nullopt;
  for (const DumpRecord& record : *claim.carried)
    if (record.key == key) {
      std::optional<Copy> copy = ReadCopy(record);
      // An equal version is not newer: with 100 stored, a carried 100 is ignored and 101 is used.
      // Only the first carried record with the key is looked at, whatever follows it in the call.
      if (!copy || copy->version <= stored.version) return std::nullopt;
      return copy;
    }
  return std::nullopt;
}

// The row of rows that stands for like: the same "Index", else the same "Name".
const bj::object* SameRow(const std::vector<bj::object>& rows, const bj::object& like) {
  // Whichever identifier like has first settles the search. A row with an "Index" that matches
  // nothing is a new row, and its "Name" is not tried.
  for (const char* id : {"Index", "Name"}) {
    const bj::value* mine = like.if_contains(id);
    if (!mine) continue;
    for (const bj::object& row : rows)
      if (SameValue(row.if_contains(id), *mine)) return &row;
    return nullptr;
  }
  return nullptr;
}

// The row's "Index" as the first part of a step's text.
std::string IndexText(const bj::object& row) {
  const bj::value* index = row.if_contains("Index");
  return index ? bj::serialize(*index) : std::string();
}

// A stored row (or the defaults of a row only the call's copy holds) and the call's copy of it.
struct RowPair {
  // Both pointers lead into the rows of the copies given to Pairs (or to the defaults row), so
  // those copies must outlive the pair and stay unchanged.
  const bj::object* held = nullptr;
  const bj::object* mine = nullptr;  // none without a newer carried copy of the row
  // The row as the claim shows it: the stored one, else the call's.
  const bj::object& Shown() const { return held == &DefaultRow() ? *mine : *held; }
};

// Lists the stored rows first, in their order, then the rows only the newer copy holds. Stored
// rows 1 and 2 with carried rows 2 and 3 give (1, none), (2, 2) and (defaults, 3). A defaults row
// thus comes with a carried one, which Shown depends on when it dereferences mine.
std::vector<RowPair> Pairs(const Copy& stored, const std::optional<Copy>& newer) {
  std::vector<RowPair> pairs;
  for (const bj::object& r : stored.rows) pairs.push_back({&r, newer ? SameRow(newer->rows, r) : nullptr});
  if (newer)
    for (const bj::object& mine : newer->rows)
      if (!SameRow(stored.rows, mine)) pairs.push_back({&DefaultRow(), &mine});
  return pairs;
}

// Finds the table row by the "Index" of another row. A missing table or "Index" gives null, which
// callers treat as no target or no reward.
const bj::object* TableRow(const Table& table, const bj::object& like) {
  if (!table) return nullptr;
  const bj::value* index = like.if_contains("Index");
  if (!index) return nullptr;
  for (const bj::value& row : *table)
    if (row.is_object() && SameValue(row.as_object().if_contains("Index"), *index)) return &row.as_object();
  return nullptr;
}

// ---- parsing

struct Reader {
  // State shared by the readers of one proof. A failure does not stop the reading: the readers may
  // return half-filled values, and Parse drops the whole proof once failed is set.
  const std::string& tablesDir;
  std::map<std::string, Table>& tables;
  std::string* error;
  bool failed = false;

  bool Fail(std::string why) {
    // Keeps the first message, since later failures are often only a result of the first.
    if (!failed && error) *error = std::move(why);
    failed = true;
    return false;
  }
  // A flag member: false when absent; one that is not a flag fails the proof.
  bool Flag(const bj::object& o, const char* name) {
    const bj::value* f = o.if_contains(name);
    if (f && !f->is_bool()) Fail(std::string("the proof's \"") + name + "\" is not a flag");
    return f && f->is_bool() && f->as_bool();
  }
  std::string Text(const bj::object& o, const char* name, bool required = true) {
    const bj::value* v = o.if_contains(name);
    // A member that is optional may be absent, but when it is present it must still be a text with
    // something in it, or the proof fails.
    if (v && v->is_string() && !v->as_string().empty()) return std::string(v->as_string());
    if (required || v) Fail(std::string("the proof's \"") + name + "\" is not a text");
    return {};
  }
  Table TableOf(const std::string& key) {
    // The key becomes part of a file path, so separators and dots are refused: "a/b" or ".." would
    // lead to something other than a file directly in tablesDir.
    if (key.empty() || key.find_first_of("/\\.") != std::string::npos) {
      Fail("the proof names the table \"" + key + "\"");
      return nullptr;
    }
    if (auto it = tables.find(key); it != tables.end()) return it->second;
    const auto text = engine::FileSystem().ReadAllText(tablesDir + "/" + key + ".json");
    boost::system::error_code ec;
    const bj::value rows = text ? bj::parse(*text, ec) : bj::value();
    if (!text || ec || !rows.is_array()) {
      Fail("the proof's table " + key + " cannot be read");
      return nullptr;
    }
    // Stored by key so that checks naming the same table share one parsed copy. The shared pointer
    // keeps the rows alive in the checks after the map is gone.
    return tables[key] = std::make_shared<const bj::array>(rows.as_array());
  }
};

// A row selector: members and the values any of which they may hold ("sub_id" among them).
struct Select {
  // Each listed member must match, by any one of its values. {"Type": [1, 2], "Index": "sub_id"}
  // with sub id 5 picks a row of Type 2 and Index 5. No members match every row, an empty list of
  // values matches none, and "sub_id" matches nothing when the claim has no sub id.
  std::vector<std::pair<std::string, std::vector<bj::value>>> members;

  bool Matches(const bj::object& row, std::optional<int64_t> subId) const {
    for (const auto& [name, values] : members) {
      const bj::value* held = row.if_contains(name);
      const bool any = std::any_of(values.begin(), values.end(), [&](const bj::value& v) {
        if (v.is_string() && v.as_string() == "sub_id") return subId && SameValue(held, bj::value(*subId));
        return SameValue(held, v);
      });
      if (!any) return false;
    }
    return true;
  }
};

Select ReadSelect(Reader& r, const bj::object& o, const char* name) {
  Select select;
  const bj::value* v = o.if_contains(name);
  if (!v) return select;
  if (!v->is_object()) {
    r.Fail(std::string("the proof's \"") + name + "\" is not an object");
    return select;
  }
  // A single value is stored as a list of one, so Matches needs to know only one form.
  for (const auto& [member, value] : v->as_object())
    select.members.emplace_back(std::string(member), value.is_array()
                                                         ? std::vector<bj::value>(value.as_array().begin(), value.as_array().end())
                                                         : std::vector<bj::value>{value});
  return select;
}

// What a count has to reach: a fixed number, the claim's sub id, or a table cell. For a cell, item
// picks one part of a "/"-joined text, counted from 1, and plus is added to the value read.
// ReadTarget fills just the members of the form it finds.
struct Target {
  std::optional<double> number;
  bool subId = false;
  Table table;
  Select tableRow;
  bool sameRow = false;
  std::string field;
  std::optional<int64_t> item;
  bool itemSubId = false;
  double plus = 0;

  const bj::object* Row(std::optional<int64_t> sub, const bj::object* recordRow) const {
    // With "same", the table row is the one sharing the record row's "Index"; a caller that has no
    // record row to give gets none.
    if (sameRow) return recordRow ? TableRow(table, *recordRow) : nullptr;
    for (const bj::value& row : *table)
      if (row.is_object() && tableRow.Matches(row.as_object(), sub)) return &row.as_object();
    return nullptr;
  }
  // Every value the target takes on its table row (the items of the field), plus k.
  std::vector<double> All(std::optional<int64_t> sub, const bj::object* recordRow) const {
    if (!table) {
      const std::optional<double> one = Resolve(sub, recordRow);
      return one ? std::vector<double>{*one} : std::vector<double>{};
    }
    const bj::object* row = Row(sub, recordRow);
    if (!row) return {};
    // PassesAtMostOne needs the whole ladder and not just the claimed step. With an item set, a
    // cell of "10/20/30" gives 10, 20 and 30; parts that are no number are left out. Without an
    // item the cell counts as one value.
    std::vector<double> all;
    const bj::value* cell = row->if_contains(field);
    if ((item || itemSubId) && cell && cell->is_string()) {
      for (const std::string& part : engine::text::Split(std::string(cell->as_string()), '/'))
        if (auto n = NumberOf(part)) all.push_back(*n + plus);
    } else if (auto n = NumberOf(cell)) {
      all.push_back(*n + plus);
    }
    return all;
  }
  std::optional<double> Resolve(std::optional<int64_t> sub, const bj::object* recordRow) const {
    if (number) return number;
    if (subId) return sub ? std::optional<double>(static_cast<double>(*sub)) : std::nullopt;
    const bj::object* row = Row(sub, recordRow);
    if (!row) return std::nullopt;
    const bj::value* cell = row->if_contains(field);
    if (!item && !itemSubId) {
      const auto n = NumberOf(cell);
      return n ? std::optional<double>(*n + plus) : std::nullopt;
    }
    // Positions count from 1: item 2 of "10/20/30" with a plus of 1 gives 21. An "item" of
    // "sub_id" on a claim without a sub id becomes 0 and is refused, as is a position past the
    // last part.
    const int64_t at = itemSubId ? sub.value_or(0) : *item;
    if (!cell || !cell->is_string() || at < 1) return std::nullopt;
    const std::vector<std::string> parts = engine::text::Split(std::string(cell->as_string()), '/');
    if (static_cast<std::size_t>(at) > parts.size()) return std::nullopt;
    const auto n = NumberOf(parts[static_cast<std::size_t>(at - 1)]);
    return n ? std::optional<double>(*n + plus) : std::nullopt;
  }
};

Target ReadTarget(Reader& r, const bj::value* v) {
  Target t;
  if (!v) {
    r.Fail("the proof has no target");
  } else if (v->is_number()) {
    t.number = NumberOf(v);
  } else if (v->is_string() && v->as_string() == "sub_id") {
    t.subId = true;
  } else if (v->is_object()) {
    const bj::object& o = v->as_object();
    t.table = r.TableOf(r.Text(o, "table"));
    t.field = r.Text(o, "field");
    const bj::value* row = o.if_contains("row");
    // The text "same" ties the table row to the record row. Anything else is read as a selector,
    // and a target without "row" takes the first object of the table.
    if (row && row->is_string() && row->as_string() == "same") t.sameRow = true;
    else t.tableRow = ReadSelect(r, o, "row");
    if (const bj::value* item = o.if_contains("item")) {
      if (item->is_string() && item->as_string() == "sub_id") t.itemSubId = true;
      else if (item->is_int64() && item->as_int64() >= 1) t.item = item->as_int64();
      else r.Fail("the proof's \"item\" is no position");
    }
    if (const bj::value* plus = o.if_contains("plus")) {
      const auto n = NumberOf(plus);
      if (!n || !plus->is_number()) r.Fail("the proof's \"plus\" is no number");
      t.plus = n.value_or(0);
    }
  } else {
    r.Fail("the proof's target is none of a number, \"sub_id\" or a table cell");
  }
  return t;
}

// How many of the steps lie in (from, to]: a copy one step ahead passes at most one.
bool PassesAtMostOne(const std::vector<double>& steps, double from, double to) {
  // The lower end is left out because a step already reached is not passed again. For steps 10, 20
  // and 30, going from 10 to 20 passes one, and going from 5 to 20 passes two. A step that is NaN
  // is not counted, and neither is any step when to is not above from.
  return std::count_if(steps.begin(), steps.end(), [&](double s) { return s > from && s <= to; }) <= 1;
}

// The claim's sub id as the amount of a reward text.
bool PaysSubId(std::string_view amount, std::optional<int64_t> sub) {
  // For these rewards the sub id states the amount being claimed, so a reward text of "50" pays a
  // claim with sub id 50 and no other. A claim without a sub id matches no reward.
  const auto n = NumberOf(amount);
  return sub && n && *n == static_cast<double>(*sub);
}

}  // namespace

// ---- checks

struct ClaimProof::Check {
  virtual ~Check() = default;
  // Whether the check holds; a check that names the claim's step sets it.
  virtual bool Holds(const Claim& claim, std::string& step, std::string& why) const = 0;
  // A check that writes step must return true here, because Parse counts these to make sure that
  // just one check of a proof writes it.
  virtual bool NamesStep() const { return false; }
};

namespace {

using Check = ClaimProof::Check;
using Claim = ClaimProof::Claim;

// Returns false so that a check can leave with it directly. An unreadable stored copy refuses the
// claim; treating it as empty would judge the account as a new one.
bool NoStoredCopy(std::string& why, const std::string& record) {
  why = "the stored " + record + " cannot be read";
  return false;
}

// A value another record holds, that a carried count may not pass: the field of the first row of
// the account's stored copy ("from" when it stores none), or of the call's newer copy when that is
// one above it.
struct Within {
  std::string record, field;
  double from = 0;

  std::optional<double> Value(const Claim& c) const {
    const std::optional<Copy> stored = StoredCopy(c, record);
    if (!stored) return std::nullopt;
    const std::optional<double> held =
        stored->rows.empty() ? std::optional<double>(from) : NumberOf(Member(stored->rows.front(), field));
    if (!held) return std::nullopt;
    const std::optional<Copy> newer = NewerCarriedCopy(c, record, *stored);
    // The carried value replaces the held one only when it is exactly one higher: with 4 held, a
    // carried 5 gives 5, while a carried 6 leaves it at 4.
    if (newer && !newer->rows.empty())
      if (auto ahead = NumberOf(Member(newer->rows.front(), field)); ahead && *ahead == *held + 1) return ahead;
    return held;
  }
};

// Holds when a selected row's field has reached its target. The stored value counts as it is; the
// carried one is taken up only if it passes at most one target and keeps within "most" and
// "within" where these are given.
struct CountCheck final : Check {
  std::string record, field;
  Select row;
  Target reaches;
  bool carried = false;
  double spent = 0;            // what the claim takes off the call's copy of the field
  std::optional<double> most;  // how far above the stored field the call's copy is believed
  std::optional<Within> within;  // what the call's copy is believed up to
  double from = 0;             // the field of a row not stored yet

  static std::unique_ptr<Check> Read(Reader& r, const bj::object& o) {
    auto check = std::make_unique<CountCheck>();
    check->record = r.Text(o, "record");
    check->field = r.Text(o, "field");
    check->row = ReadSelect(r, o, "row");
    check->reaches = ReadTarget(r, o.if_contains("reaches"));
    check->carried = r.Flag(o, "carried");
    for (const char* name : {"spent", "most"})
      if (const bj::value* n = o.if_contains(name)) {
        // The comma records the failure and then returns a null check, a pattern used by the other
        // readers too. The -1 stands in for an unreadable number, so it is refused along with
        // negative ones.
        if (!n->is_number() || NumberOf(n).value_or(-1) < 0) return r.Fail(std::string("the proof's \"") + name + "\" is no amount"), nullptr;
        (std::string_view(name) == "spent" ? check->spent : check->most.emplace()) = *NumberOf(n);
      }
    if (const bj::value* from = o.if_contains("from")) {
      if (!from->is_number()) return r.Fail("the proof's \"from\" is no number"), nullptr;
      check->from = NumberOf(from).value_or(0);
    }
    if (const bj::value* within = o.if_contains("within")) {
      if (!within->is_object()) return r.Fail("the proof's \"within\" is not an object"), nullptr;
      Within& w = check->within.emplace();
      w.record = r.Text(within->as_object(), "record");
      w.field = r.Text(within->as_object(), "field");
      if (const bj::value* from = within->as_object().if_contains("from")) {
        if (!from->is_number()) return r.Fail("the proof's \"from\" is no number"), nullptr;
        w.from = NumberOf(from).value_or(0);
      }
    }
    // A carried count is believed only as far as one act of play takes it: with a single target,
    // passing at most one target bounds nothing, so the rule must say how far.
    const bool oneTarget = !check->reaches.table || (!check->reaches.item && !check->reaches.itemSubId);
    if (check->carried && oneTarget && !check->most && !check->within)
      return r.Fail("the proof's carried count of one target has neither \"most\" nor \"within\""), nullptr;
    return check;
  }

  bool Holds(const Claim& c, std::string&, std::string& why) const override {
    const std::optional<Copy> stored = StoredCopy(c, record);
    if (!stored) return NoStoredCopy(why, record);
    const std::optional<Copy> newer = carried ? NewerCarriedCopy(c, record, *stored) : std::nullopt;
    // Without a newer copy no cap is needed. When "within" is given but its value cannot be read,
    // the cap stays empty and the carried count is not believed.
    const std::optional<double> cap = newer && within ? within->Value(c) : std::nullopt;
    for (const RowPair& p : Pairs(*stored, newer)) {
      const bj::object& r = p.Shown();
      // One selected row that reaches its target is enough. Rows outside the selector and rows
      // whose target cannot be resolved are passed over without failing the check.
      if (!row.Matches(r, c.subId)) continue;
      const std::optional<double> target = reaches.Resolve(c.subId, &r);
      if (!target) continue;
      // "from" is only for a row that is not stored yet; a stored row that lacks the field counts
      // from 0.
      double value = p.held == &DefaultRow() ? from : NumberOf(Member(*p.held, field)).value_or(0);
      if (p.mine)
        if (auto ahead = NumberOf(Member(*p.mine, field))) {
          // The carried copy shows the count after the claim has taken its cost, so the cost is
          // added back before comparing. With 8 stored, 3 carried, 10 spent, a target of 10 and a
          // "most" of 5, before is 13: it passes one target, lies 5 above the stored value, and
          // reaches the target.
          const double before = *ahead + spent;
          if (PassesAtMostOne(reaches.All(c.subId, &r), value, before) && (!most || before - value <= *most) &&
              (!within || (cap && before <= *cap)))
            value = std::max(value, before);
        }
      if (value >= *target) return true;
    }
    why = record + " " + field + " short of its target";
    return false;
  }
};

// Holds when the field of a selected row reads the given value, in the stored copy or, with
// "carried", in a newer copy that has just turned it.
struct IsCheck final : Check {
  std::string record, field;
  Select row;
  bj::value value;
  bool carried = false;

  static std::unique_ptr<Check> Read(Reader& r, const bj::object& o) {
    auto check = std::make_unique<IsCheck>();
    check->record = r.Text(o, "record");
    check->field = r.Text(o, "field");
    check->row = ReadSelect(r, o, "row");
    check->carried = r.Flag(o, "carried");
    if (const bj::value* value = o.if_contains("value")) check->value = *value;
    else r.Fail("the proof's \"is\" has no value");
    return check;
  }

  bool Holds(const Claim& c, std::string&, std::string& why) const override {
    const std::optional<Copy> stored = StoredCopy(c, record);
    if (!stored) return NoStoredCopy(why, record);
    const std::optional<Copy> newer = carried ? NewerCarriedCopy(c, record, *stored) : std::nullopt;
    const std::vector<RowPair> pairs = Pairs(*stored, newer);
    // The call's copy is one step of play ahead when it turns the field to the value in one row at most.
    const auto turned = [&](const RowPair& p) {
      return p.mine && SameValue(Member(*p.mine, field), value) && !SameValue(Member(*p.held, field), value);
    };
    // Counted over all the rows and not only the selected ones: a carried copy that turns the
    // field in two rows is believed for neither, even if the selector picks just one of them.
    const bool believed = std::count_if(pairs.begin(), pairs.end(), turned) <= 1;
    for (const RowPair& p : pairs) {
      if (!row.Matches(p.Shown(), c.subId)) continue;
      if (SameValue(Member(*p.held, field), value) || (believed && turned(p))) return true;
    }
    why = record + " " + field + " is not " + bj::serialize(value);
    return false;
  }
};

struct Condition {
  std::string member;
  std::optional<bj::value> is, isNot;
  std::optional<double> above;

  // ReadWhere sets one of the three forms. A row without the member fails "is" and "above" but
  // meets "not", because an absent value equals nothing.
  bool Holds(const bj::object& row) const {
    const bj::value* held = row.if_contains(member);
    if (is) return SameValue(held, *is);
    if (isNot) return !SameValue(held, *isNot);
    const auto n = NumberOf(held);
    return n && above && *n > *above;
  }
};

std::vector<Condition> ReadWhere(Reader& r, const bj::object& o) {
  std::vector<Condition> conditions;
  const bj::value* where = o.if_contains("where");
  if (!where || !where->is_object()) {
    r.Fail("the proof's \"where\" is not an object");
    return conditions;
  }
  for (const auto& [member, v] : where->as_object()) {
    Condition c;
    c.member = std::string(member);
    const bj::object* cond = v.if_object();
    // An object must have exactly one member to count as a condition: {"above": 3} compares
    // numbers and {"not": 0} excludes a value. A value that is no object is compared for equality.
    if (cond && cond->size() == 1 && cond->contains("above") && (*cond).at("above").is_number()) c.above = NumberOf(&cond->at("above"));
    else if (cond && cond->size() == 1 && cond->contains("not")) c.isNot = cond->at("not");
    else if (!cond) c.is = v;
    else r.Fail("the proof's condition on " + c.member + " is none of a value, {\"above\"} or {\"not\"}");
    conditions.push_back(std::move(c));
  }
  return conditions;
}

// An empty "where" puts no condition on a row, so it counts every row of the copy.
int64_t CountRows(const Copy& copy, const std::vector<Condition>& where) {
  return std::count_if(copy.rows.begin(), copy.rows.end(), [&](const bj::object& row) {
    return std::all_of(where.begin(), where.end(), [&](const Condition& c) { return c.Holds(row); });
  });
}

// Holds when the number of matching rows, less the matching rows of a second record if one is
// named, reaches the target.
struct RowsCheck final : Check {
  std::string record, lessRecord;
  std::vector<Condition> where, lessWhere;
  Target reaches;
  bool carried = false;

  static std::unique_ptr<Check> Read(Reader& r, const bj::object& o) {
    auto check = std::make_unique<RowsCheck>();
    check->record = r.Text(o, "record");
    check->where = ReadWhere(r, o);
    check->reaches = ReadTarget(r, o.if_contains("reaches"));
    check->carried = r.Flag(o, "carried");
    if (const bj::value* less = o.if_contains("less")) {
      if (!less->is_object()) return r.Fail("the proof's \"less\" is not an object"), nullptr;
      check->lessRecord = r.Text(less->as_object(), "record");
      check->lessWhere = ReadWhere(r, less->as_object());
    }
    return check;
  }

  bool Holds(const Claim& c, std::string&, std::string& why) const override {
    const std::optional<Copy> stored = StoredCopy(c, record);
    if (!stored) return NoStoredCopy(why, record);
    const std::optional<Copy> newer = carried ? NewerCarriedCopy(c, record, *stored) : std::nullopt;
    // With 9 stored rows and 2 to subtract, held is 7; with a tenth row in the carried copy, ahead
    // is 8. For targets 5, 8 and 12 that passes one step, so 8 is believed. Without a newer copy
    // both numbers are the same.
    double held = static_cast<double>(CountRows(*stored, where));
    double ahead = static_cast<double>(CountRows(newer ? *newer : *stored, where));
    if (!lessRecord.empty()) {
      const std::optional<Copy> less = StoredCopy(c, lessRecord);
      // An unreadable second record refuses the claim, since leaving out the subtraction would
      // make the count too high.
      if (!less) return NoStoredCopy(why, lessRecord);
      const std::optional<Copy> lessNewer = carried ? NewerCarriedCopy(c, lessRecord, *less) : std::nullopt;
      held -= static_cast<double>(CountRows(*less, lessWhere));
      ahead -= static_cast<double>(CountRows(lessNewer ? *lessNewer : *less, lessWhere));
    }
    // The call's copies are believed one step of the table ahead of the stored ones, no more.
    const double count = PassesAtMostOne(reaches.All(c.subId, nullptr), held, ahead) ? std::max(held, ahead) : held;
    // A count of rows belongs to no single record row, so the target is resolved without one and
    // has to find its table row by selector.
    const std::optional<double> target = reaches.Resolve(c.subId, nullptr);
    if (target && count >= *target) return true;
    why = "too few rows of " + record;
    return false;
  }
};

// Holds when the days before the claimed one read the given value. With "row" the days are the
// "/"-joined items of one row's field, by position; without it each day is a row of its own,
// ordered by "Index".
struct BeforeCheck final : Check {
  std::string record, field;
  Select row;
  bool hasRow = false;
  bool carried = false;
  bj::value value;
  std::optional<int64_t> day;  // none: the sub id

  static std::unique_ptr<Check> Read(Reader& r, const bj::object& o) {
    auto check = std::make_unique<BeforeCheck>();
    check->record = r.Text(o, "record");
    check->field = r.Text(o, "field");
    check->hasRow = o.contains("row");
    check->row = ReadSelect(r, o, "row");
    check->carried = r.Flag(o, "carried");
    if (const bj::value* value = o.if_contains("value")) check->value = *value;
    else r.Fail("the proof's \"before\" has no value");
    const bj::value* day = o.if_contains("day");
    if (day && day->is_int64() && day->as_int64() >= 1) check->day = day->as_int64();
    else if (!day || !day->is_string() || day->as_string() != "sub_id") r.Fail("the proof's \"day\" is none of \"sub_id\" or a day");
    return check;
  }

  // How many of the first n items of the row's field are taken; none when it has fewer items.
  std::optional<int64_t> Taken(const bj::object& r, int64_t n) const {
    const std::vector<std::string> items = Items(r, field, '/');
    // Too few items gives none even if those present are taken, as the days missing from the text
    // are not shown to be taken. For day 1, n is 0 and the result is 0.
    if (items.size() < static_cast<std::size_t>(n)) return std::nullopt;
    return TakenOf(items, n);
  }
  // How many of the first n items are taken, of those the field holds.
  int64_t TakenOf(const std::vector<std::string>& items, int64_t n) const {
    int64_t taken = 0;
    for (int64_t i = 0; i < n && i < static_cast<int64_t>(items.size()); ++i) {
      const bj::value item(items[static_cast<std::size_t>(i)]);
      taken += SameValue(&item, value) ? 1 : 0;
    }
    return taken;
  }
  // The rows whose "Index" is below the day, by index, with whether they read the value.
  std::map<double, bool> DaysBefore(const Copy& copy, int64_t claimed) const {
    // Keyed by index so that a repeated day counts once; the last row with that index decides
    // whether it is taken.
    std::map<double, bool> days;
    for (const bj::object& r : copy.rows) {
      const auto index = NumberOf(Member(r, "Index"));
      if (index && *index < static_cast<double>(claimed)) days[*index] = SameValue(Member(r, field), value);
    }
    return days;
  }

  bool Holds(const Claim& c, std::string&, std::string& why) const override {
    const std::optional<Copy> stored = StoredCopy(c, record);
    if (!stored) return NoStoredCopy(why, record);
    const std::optional<int64_t> claimed = day ? day : c.subId;
    // Set before the tests so that each refusal below carries it. It can stay behind when the
    // check holds, and Judge clears it then.
    why = "the days before the claimed one are not taken in " + record;
    if (!claimed || *claimed < 1) return false;
    const std::optional<Copy> newer = carried ? NewerCarriedCopy(c, record, *stored) : std::nullopt;
    if (hasRow) {
      for (const RowPair& p : Pairs(*stored, newer)) {
        if (!row.Matches(p.Shown(), c.subId)) continue;
        const std::optional<int64_t> held = Taken(*p.held, *claimed - 1);
        if (held && *held == *claimed - 1) return true;
        // The call's copy, one step of play ahead: it takes the one day before that the stored
        // copy lacks.
        const int64_t ahead = p.mine ? Taken(*p.mine, *claimed - 1).value_or(-1) : -1;
        // TakenOf is used because the stored list may be shorter, where Taken gives none. For day
        // 4, a stored "True/True/False" has 2 taken and a carried "True/True/True" has 3, so the
        // call is one day ahead and is believed; with only 1 taken in the stored list it would not
        // be.
        const int64_t had = TakenOf(Items(*p.held, field, '/'), *claimed - 1);
        if (ahead == *claimed - 1 && ahead - had <= 1) return true;
      }
      return false;
    }
    // Without a row, every row before the day reads the value: in the stored copy, or in the
    // call's newer copy when the stored one lacks just one of them.
    const auto taken = [&](const std::map<double, bool>& days) {
      // The size test catches days that have no row at all, which all_of alone would pass over.
      return static_cast<int64_t>(days.size()) >= *claimed - 1 &&
             std::all_of(days.begin(), days.end(), [](const auto& d) { return d.second; });
    };
    const std::map<double, bool> held = DaysBefore(*stored, *claimed);
    if (taken(held)) return true;
    if (!newer) return false;
    const std::map<double, bool> ahead = DaysBefore(*newer, *claimed);
    if (!taken(ahead)) return false;
    // Counts the days taken in the carried copy that the stored one lacks or holds as not taken.
    // For day 4 with days 1 and 2 stored as taken, a carried day 3 makes one lacked day, which is
    // accepted; two would be refused.
    const auto lacked = std::count_if(ahead.begin(), ahead.end(), [&held](const auto& d) {
      const auto it = held.find(d.first);
      return it == held.end() || !it->second;
    });
    return lacked <= 1;
  }
};

// Holds when the level the account has reached is one of those that pay, and names that level as
// the step. The paying levels are gathered from a table column while parsing, so the table itself
// is not kept.
struct LevelCheck final : Check {
  std::string record, field;
  std::set<int64_t> levels;

  static std::unique_ptr<Check> Read(Reader& r, const bj::object& o) {
    auto check = std::make_unique<LevelCheck>();
    check->record = r.Text(o, "record");
    check->field = r.Text(o, "field");
    const bj::value* levels = o.if_contains("levels");
    if (!levels || !levels->is_object()) return r.Fail("the proof's \"levels\" is not an object"), nullptr;
    const Table table = r.TableOf(r.Text(levels->as_object(), "table"));
    const std::string column = r.Text(levels->as_object(), "field");
    // No claim exists while parsing, so the rows are matched without a sub id, and a condition on
    // "sub_id" would pick none.
    const Select where = ReadSelect(r, levels->as_object(), "where");
    if (table)
      for (const bj::value& row : *table)
        if (row.is_object() && where.Matches(row.as_object(), std::nullopt))
          if (const bj::value* level = row.as_object().if_contains(column); level && level->is_int64())
            check->levels.insert(level->as_int64());
    return check;
  }

  bool NamesStep() const override { return true; }
  bool Holds(const Claim& c, std::string& step, std::string& why) const override {
    const std::optional<Copy> stored = StoredCopy(c, record);
    if (!stored) return NoStoredCopy(why, record);
    // Levels start at 1: the level of a record not stored yet.
    const std::optional<double> held =
        stored->rows.empty() ? std::optional<double>(1) : NumberOf(Member(stored->rows.front(), field));
    if (!held) {
      why = "the stored " + record + " holds no " + field;
      return false;
    }
    double level = *held;
    const std::optional<Copy> newer = NewerCarriedCopy(c, record, *stored);
    // A carried level counts only when it is one above the held one: with 4 held, a carried 5 is
    // judged as 5, and a carried 7 leaves 4 to be judged.
    if (newer && !newer->rows.empty())
      if (auto ahead = NumberOf(Member(newer->rows.front(), field)); ahead && *ahead == *held + 1) level = *ahead;
    // The lookup uses the level cut to a whole number, so the floor test is needed to refuse a
    // level such as 4.5 that would otherwise pass as 4.
    if (!levels.contains(static_cast<int64_t>(level)) || level != std::floor(level)) {
      why = record + " " + field + " is no level that pays";
      return false;
    }
    step = std::to_string(static_cast<int64_t>(level));
    return true;
  }
};

// The reached value of a steps check: a field of a record's row, or of the marked row itself.
struct Reached {
  // An empty record means that the field is read from the marked row itself, in which case the
  // selector is not used.
  std::string record, field;
  Select row;
  bool carried = false;
  double from = 0;  // the value of a row not stored yet
};

// Looks for steps the call newly marks as taken in "/"-joined flag lists. A row qualifies when
// every new mark in it is unlocked and reached and at least one of them pays the claimed amount;
// the first that pays names the step.
struct StepsCheck final : Check {
  std::string record;
  Select row;
  std::vector<std::string> fields;
  Reached reached;
  // Maps an entry of fields to the row member that has to be true before its steps may be marked.
  // A field without an entry is open.
  std::map<std::string, std::string> unlocked;
  Table pays;
  // Runs parallel to fields: the entry at a position names the table column with the rewards of
  // the field at that position.
  std::vector<std::string> payFields;

  static std::unique_ptr<Check> Read(Reader& r, const bj::object& o) {
    auto check = std::make_unique<StepsCheck>();
    check->record = r.Text(o, "record");
    check->row = ReadSelect(r, o, "row");
    const bj::value* fields = o.if_contains("fields");
    if (!fields || !fields->is_array() || fields->as_array().empty()) return r.Fail("the proof's \"fields\" is no list"), nullptr;
    for (const bj::value& f : fields->as_array()) {
      if (!f.is_string()) return r.Fail("the proof's \"fields\" holds no text"), nullptr;
      check->fields.emplace_back(f.as_string());
    }
    const bj::value* reached = o.if_contains("reached");
    if (!reached || !reached->is_object()) return r.Fail("the proof's \"reached\" is not an object"), nullptr;
    check->reached.record = r.Text(reached->as_object(), "record", false);
    check->reached.field = r.Text(reached->as_object(), "field");
    check->reached.row = ReadSelect(r, reached->as_object(), "row");
    const bj::value* carried = reached->as_object().if_contains("carried");
    check->reached.carried = carried && carried->is_bool() && carried->as_bool();
    if (const bj::value* from = reached->as_object().if_contains("from")) {
      if (!from->is_number()) return r.Fail("the proof's \"from\" is no number"), nullptr;
      check->reached.from = NumberOf(from).value_or(0);
    }
    if (const bj::value* unlocked = o.if_contains("unlocked")) {
      if (!unlocked->is_object()) return r.Fail("the proof's \"unlocked\" is not an object"), nullptr;
      for (const auto& [f, member] : unlocked->as_object()) {
        if (!member.is_string()) return r.Fail("the proof's \"unlocked\" names no member"), nullptr;
        check->unlocked[std::string(f)] = std::string(member.as_string());
      }
    }
    if (const bj::value* pays = o.if_contains("pays")) {
      if (!pays->is_object()) return r.Fail("the proof's \"pays\" is not an object"), nullptr;
      check->pays = r.TableOf(r.Text(pays->as_object(), "table"));
      const bj::value* payFields = pays->as_object().if_contains("fields");
      if (!payFields || !payFields->is_array()) return r.Fail("the proof's \"pays\" has no fields"), nullptr;
      for (const bj::value& f : payFields->as_array())
        if (f.is_string()) check->payFields.emplace_back(f.as_string());
      // Entries that are not texts were skipped above, so they also show up here as a wrong number
      // of fields.
      if (check->payFields.size() != check->fields.size()) r.Fail("the proof pays no field for each of its fields");
    }
    return check;
  }

  bool NamesStep() const override { return true; }

  // The reached value of a row not stored yet is "from"; the carried one is believed one above the held.
  std::optional<double> ReachedValue(const Claim& c, const bj::object& storedRow, const bj::object& carriedRow) const {
    // Without a record, the reached value sits in the row that holds the marks. An empty stored
    // row is one not stored yet and starts at "from"; a carried value has to be exactly one above
    // the held one to be taken.
    if (reached.record.empty()) {
      const auto held = storedRow.empty() ? std::optional<double>(reached.from) : NumberOf(Member(storedRow, reached.field));
      const auto ahead = NumberOf(Member(carriedRow, reached.field));
      if (reached.carried && held && ahead && *ahead == *held + 1) return ahead;
      return held;
    }
    const std::optional<Copy> stored = StoredCopy(c, reached.record);
    if (!stored) return std::nullopt;
    const std::optional<Copy> newer = reached.carried ? NewerCarriedCopy(c, reached.record, *stored) : std::nullopt;
    // The first row the selector picks decides, even when its value cannot be read; later matches
    // are not tried.
    for (const RowPair& p : Pairs(*stored, newer)) {
      if (!reached.row.Matches(p.Shown(), c.subId)) continue;
      const auto held = p.held->empty() ? std::optional<double>(reached.from) : NumberOf(Member(*p.held, reached.field));
      if (held && p.mine)
        if (auto ahead = NumberOf(Member(*p.mine, reached.field)); ahead && *ahead == *held + 1) return ahead;
      return held;
    }
    // With no matching row, "from" is used only if the record has no stored rows at all. Otherwise
    // the result is none, and the caller then treats the marks as not reached.
    return stored->rows.empty() ? std::optional<double>(reached.from) : std::nullopt;
  }

  bool Holds(const Claim& c, std::string& step, std::string& why) const override {
    const std::optional<Copy> stored = StoredCopy(c, record);
    if (!stored) return NoStoredCopy(why, record);
    const std::optional<Copy> newer = NewerCarriedCopy(c, record, *stored);
    why = "the call marks no step that " + record + " shows reached";
    // The claimed step is read from what the call changes, so without a newer copy there is
    // nothing to judge.
    if (!newer) return false;
    for (const RowPair& pair : Pairs(*stored, newer)) {
      const bj::object& r = *pair.held;
      const bj::object* mine = pair.mine;
      if (!mine || !row.Matches(pair.Shown(), c.subId)) continue;
      const std::optional<double> reach = ReachedValue(c, r, *mine);
      const bj::object* payRow = pays ? TableRow(pays, *mine) : nullptr;
      std::string paying;
      bool marked = false, sound = true;
      for (std::size_t f = 0; f < fields.size(); ++f) {
        const std::vector<std::string> held = Items(r, fields[f], '/');
        const std::vector<std::string> ahead = Items(*mine, fields[f], '/');
        const auto lock = unlocked.find(fields[f]);
        // The unlocking member is read from the stored row, so a call that unlocks a field and
        // marks its steps at once does not count as open.
        const bool open = lock == unlocked.end() || TruthOf(Member(r, lock->second)).value_or(false);
        for (std::size_t p = 0; p < ahead.size(); ++p) {
          // Only positions that turn true in this call matter. With "True/False/False" held and
          // "True/True/False" carried, position 2 is new and needs a reached value of at least 2;
          // for Index 3 and a field "A" the step is "3:A:2".
          if (!IsTrue(ahead[p]) || (p < held.size() && IsTrue(held[p]))) continue;
          marked = true;
          if (!open || !reach || static_cast<double>(p + 1) > *reach) sound = false;
          const std::vector<std::string> rewards =
              payRow && f < payFields.size() ? Items(*payRow, payFields[f], '@') : std::vector<std::string>{};
          const std::vector<std::string> entry =
              p < rewards.size() ? engine::text::Split(rewards[p], '/') : std::vector<std::string>{};
          // Without "pays" any new mark will do. With it, the rewards of a row are joined by "@"
          // and their parts by "/", so an entry "Currency/101/50" pays a claim with sub id 50.
          const bool paysClaim = !pays || (entry.size() == 3 && entry[0] == "Currency" && entry[1] == "101" &&
                                           PaysSubId(entry[2], c.subId));
          if (paysClaim && paying.empty())
            paying = IndexText(*mine) + ":" + fields[f] + ":" + std::to_string(p + 1);
        }
      }
      // Decided only after all fields of the row are read: one new mark that is locked or beyond
      // the reached value spoils the row, even if a paying mark was found before it. Other rows
      // can still qualify.
      if (marked && sound && !paying.empty()) {
        step = std::move(paying);
        return true;
      }
    }
    return false;
  }
};

// Numbers of a JSON list member.
std::vector<double> Numbers(const bj::object& row, const std::string& name) {
  // An entry that is no number becomes NaN and is not dropped, so positions still line up with the
  // parallel lists. Comparisons with NaN are false, so such an entry is never reached or matched.
  std::vector<double> out;
  const bj::value* v = row.if_contains(name);
  if (v && v->is_array())
    for (const bj::value& n : v->as_array()) out.push_back(NumberOf(&n).value_or(std::nan("")));
  return out;
}

std::vector<bool> Flags(const bj::object& row, const std::string& name) {
  // An unreadable flag counts as false and keeps its place, so the flags stay in line with the
  // other lists of the row.
  std::vector<bool> out;
  const bj::value* v = row.if_contains(name);
  if (v && v->is_array())
    for (const bj::value& f : v->as_array()) out.push_back(TruthOf(&f).value_or(false));
  return out;
}

// The count of a row, judged as a count check with "carried" against the row's targets.
double JudgedCount(const bj::object& storedRow, const bj::object& carriedRow, const std::string& field,
                   const std::vector<double>& targets) {
  // With targets 10 and 20 and 8 held, a carried 12 passes one target and is used, while a carried
  // 25 passes both and the stored 8 is judged.
  const double held = NumberOf(Member(storedRow, field)).value_or(0);
  const auto ahead = NumberOf(Member(carriedRow, field));
  return ahead && PassesAtMostOne(targets, held, *ahead) ? *ahead : held;
}

// A check of what the call's newer copy marks: each of its rows with the stored row and the table
// row of the same "Index".
struct MarkCheck : Check {
  std::string record;
  Table table;

  bool NamesStep() const override { return true; }
  // Does the work the mark checks share, so that they implement only Marks. Rows without a table
  // row of the same "Index" are skipped, a row not stored yet is compared with the defaults, and
  // the first row that marks a paying step ends the search.
  bool Holds(const Claim& c, std::string& step, std::string& why) const final {
    const std::optional<Copy> stored = StoredCopy(c, record);
    if (!stored) return NoStoredCopy(why, record);
    const std::optional<Copy> newer = NewerCarriedCopy(c, record, *stored);
    why = "the call marks nothing that " + record + " shows reached";
    if (!newer) return false;
    for (const bj::object& mine : newer->rows) {
      const bj::object* held = SameRow(stored->rows, mine);
      const bj::object* model = TableRow(table, mine);
      if (model && Marks(c, held ? *held : DefaultRow(), mine, *model, step)) return true;
    }
    return false;
  }
  // Whether the row marks a reached step that pays the claim (its name in step).
  virtual bool Marks(const Claim& c, const bj::object& held, const bj::object& mine, const bj::object& model,
                     std::string& step) const = 0;
};

// Works on JSON lists that run in parallel: the flag at a position belongs to the target, kind and
// amount at that position of the table row.
struct StampsCheck final : MarkCheck {
  std::string flags, count, targets, kinds, amounts;

  static std::unique_ptr<Check> Read(Reader& r, const bj::object& o) {
    auto check = std::make_unique<StampsCheck>();
    check->record = r.Text(o, "record");
    check->flags = r.Text(o, "flags");
    check->count = r.Text(o, "count");
    check->table = r.TableOf(r.Text(o, "table"));
    check->targets = r.Text(o, "targets");
    check->kinds = r.Text(o, "kinds");
    check->amounts = r.Text(o, "amounts");
    return check;
  }

  bool Marks(const Claim& c, const bj::object& held, const bj::object& mine, const bj::object& model,
             std::string& step) const override {
    const std::vector<double> goals = Numbers(model, targets), kind = Numbers(model, kinds), amount = Numbers(model, amounts);
    const double reached = JudgedCount(held, mine, count, goals);
    const std::vector<bool> before = Flags(held, flags), after = Flags(mine, flags);
    for (std::size_t k = 0; k < after.size(); ++k) {
      if (!after[k] || (k < before.size() && before[k])) continue;
      // Each list may be shorter than the flags, so the bounds come first. With targets 5 and 10,
      // 9 stored and 10 carried, a newly set second flag is reached; if its kind is 1 and its
      // amount equals the sub id, the step for Index 2 is "2:2".
      if (k < goals.size() && k < kind.size() && k < amount.size() && kind[k] == 1 && c.subId &&
          amount[k] == static_cast<double>(*c.subId) && reached >= goals[k]) {
        step = IndexText(mine) + ":" + std::to_string(k + 1);
        return true;
      }
    }
    return false;
  }
};

// Covers members that repeat per day, each an "@"-joined list of quests whose parts are joined by
// "/". A state holds a count and a flag, and the table's entry holds the target in its second part
// and the reward in its last three.
struct QuestsCheck final : MarkCheck {
  std::string states, quests;
  int64_t days = 0;

  static std::unique_ptr<Check> Read(Reader& r, const bj::object& o) {
    auto check = std::make_unique<QuestsCheck>();
    check->record = r.Text(o, "record");
    check->states = r.Text(o, "states");
    check->table = r.TableOf(r.Text(o, "table"));
    check->quests = r.Text(o, "quests");
    const bj::value* days = o.if_contains("days");
    if (!days || !days->is_int64() || days->as_int64() < 1) return r.Fail("the proof's \"days\" is no count"), nullptr;
    check->days = days->as_int64();
    return check;
  }

  bool Marks(const Claim& c, const bj::object& held, const bj::object& mine, const bj::object& model,
             std::string& step) const override {
    for (int64_t d = 1; d <= days; ++d) {
      // The day number is appended to the names given in the proof, so a states name of "Day" is
      // read as "Day1", "Day2" and so on up to days.
      const std::string day = std::to_string(d);
      const std::vector<std::string> before = Items(held, states + day, '@'), after = Items(mine, states + day, '@');
      const std::vector<std::string> goals = Items(model, quests + day, '@');
      for (std::size_t q = 0; q < after.size() && q < goals.size(); ++q) {
        const std::vector<std::string> now = engine::text::Split(after[q], '/');
        const std::vector<std::string> was = q < before.size() ? engine::text::Split(before[q], '/') : std::vector<std::string>{};
        const std::vector<std::string> goal = engine::text::Split(goals[q], '/');
        // Goes on only with quests whose flag turns true in this call. A state without exactly two
        // parts or a goal without exactly five is passed over, which also protects the indexing
        // below.
        if (now.size() != 2 || !IsTrue(now[1]) || (was.size() == 2 && IsTrue(was[1])) || goal.size() != 5) continue;
        const auto reached = NumberOf(now[0]), target = NumberOf(goal[1]);
        if (goal[2] == "Currency" && goal[3] == "101" && PaysSubId(goal[4], c.subId) && reached && target && *reached >= *target) {
          // The third quest of day 2 in the row with Index 1 gives "1:2:3", which tells it apart
          // from the same quest on another day.
          step = IndexText(mine) + ":" + day + ":" + std::to_string(q + 1);
          return true;
        }
      }
    }
    return false;
  }
};

// Like the stamps, but with the flags as "/"-joined text and the rewards as an "@"-joined list in
// one table column, where an entry has four parts and the last is its target.
struct BonusCheck final : MarkCheck {
  std::string flags, count, list;

  static std::unique_ptr<Check> Read(Reader& r, const bj::object& o) {
    auto check = std::make_unique<BonusCheck>();
    check->record = r.Text(o, "record");
    check->flags = r.Text(o, "flags");
    check->count = r.Text(o, "count");
    check->table = r.TableOf(r.Text(o, "table"));
    check->list = r.Text(o, "list");
    return check;
  }

  bool Marks(const Claim& c, const bj::object& held, const bj::object& mine, const bj::object& model,
             std::string& step) const override {
    std::vector<std::vector<std::string>> entries;
    std::vector<double> goals;
    for (const std::string& entry : Items(model, list, '@')) {
      entries.push_back(engine::text::Split(entry, '/'));
      // A malformed entry still gets a goal, NaN, so goals and entries keep the same positions. It
      // is not counted as a passed target and cannot be reached.
      goals.push_back(entries.back().size() == 4 ? NumberOf(entries.back()[3]).value_or(std::nan("")) : std::nan(""));
    }
    const double reached = JudgedCount(held, mine, count, goals);
    const std::vector<std::string> before = Items(held, flags, '/'), after = Items(mine, flags, '/');
    for (std::size_t k = 0; k < after.size() && k < entries.size(); ++k) {
      if (!IsTrue(after[k]) || (k < before.size() && IsTrue(before[k]))) continue;
      const std::vector<std::string>& e = entries[k];
      // For the list "Currency/101/20/3@Currency/101/50/7" with 6 stored and 7 carried, a newly
      // set second flag reaches its target of 7 and pays a claim with sub id 50; in the row with
      // Index 1 the step is "1:2".
      if (e.size() == 4 && e[0] == "Currency" && e[1] == "101" && PaysSubId(e[2], c.subId) && reached >= goals[k]) {
        step = IndexText(mine) + ":" + std::to_string(k + 1);
        return true;
      }
    }
    return false;
  }
};

// The check kinds by their "kind" text, each read by its own type.
using CheckReader = std::unique_ptr<Check> (*)(Reader&, const bj::object&);
// A new kind of check needs a static Read of this shape and an entry here; ReadCheck refuses a
// kind that is not listed.
constexpr std::pair<std::string_view, CheckReader> kCheckKinds[] = {
    {"count", &CountCheck::Read},   {"is", &IsCheck::Read},         {"rows", &RowsCheck::Read},
    {"before", &BeforeCheck::Read}, {"level", &LevelCheck::Read},   {"steps", &StepsCheck::Read},
    {"stamps", &StampsCheck::Read}, {"quests", &QuestsCheck::Read}, {"bonus", &BonusCheck::Read},
};

// A null result comes with a failure recorded in the reader, but a check that is not null may have
// one as well, so the caller has to look at the reader's flag.
std::unique_ptr<Check> ReadCheck(Reader& r, const bj::value& v) {
  if (!v.is_object()) {
    r.Fail("a proof's check is not an object");
    return nullptr;
  }
  const bj::object& o = v.as_object();
  const std::string kind = r.Text(o, "kind");
  for (const auto& [name, read] : kCheckKinds)
    if (name == kind) return read(r, o);
  r.Fail("the proof's kind \"" + kind + "\" is unknown");
  return nullptr;
}

}  // namespace

// Defined here because the owned checks can be destroyed only where Check is a complete type.
ClaimProof::~ClaimProof() = default;

std::shared_ptr<const ClaimProof> ClaimProof::Parse(const std::string& jsonText, const std::string& tablesDir,
                                                    std::string* error) {
  boost::system::error_code ec;
  const bj::value root = bj::parse(jsonText, ec);
  if (ec) {
    if (error) *error = "the proof is not JSON";
    return nullptr;
  }
  std::map<std::string, Table> tables;
  Reader reader{tablesDir, tables, error};
  std::shared_ptr<ClaimProof> proof(new ClaimProof());
  // A proof may be a single check or a list of them; a single one is wrapped so that one loop
  // reads both. The wrapper is a named variable because list may refer to it.
  const bj::array one{root};
  const bj::array& list = root.is_array() ? root.as_array() : one;
  if (list.empty()) reader.Fail("the proof has no check");
  for (const bj::value& v : list)
    if (auto check = ReadCheck(reader, v)) proof->checks_.push_back(std::move(check));
  // Checked after all entries are read, because readers carry on after a failure and may have
  // added a half-filled check. Dropping the proof here keeps such checks from being judged.
  if (reader.failed) return nullptr;
  int named = 0;
  for (const auto& check : proof->checks_) named += check->NamesStep() ? 1 : 0;
  // A verdict has room for one step, so a second check that names one would overwrite the first.
  if (named > 1) {
    if (error) *error = "two checks of a proof name the claim's step";
    return nullptr;
  }
  return proof;
}

ClaimProof::Verdict ClaimProof::Judge(const Claim& claim) const {
  Verdict verdict;
  for (const auto& check : checks_)
    if (!check->Holds(claim, verdict.step, verdict.why)) {
      // An earlier check may have named a step before this one failed; a refused claim must not
      // carry it.
      verdict.step.clear();
      return verdict;
    }
  verdict.earned = true;
  // Some checks write their reason before they know the outcome, so a claim that is earned can
  // still have text here.
  verdict.why.clear();
  return verdict;
}

bool ClaimProof::NamesStep() const {
  return std::any_of(checks_.begin(), checks_.end(), [](const auto& check) { return check->NamesStep(); });
}

}  // namespace localserver
