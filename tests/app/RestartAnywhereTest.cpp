// The town cut off anywhere: a lesson or a purchase ended by a quit or by a crash at one of its
// steps or inside one, in a first boot, or twice in a row, then started again on the same data
// folder, ends as the uninterrupted run did. Nothing is granted twice and nothing is lost, on the
// device and on the local server.
//
// A lesson is played once with --follow-guides; the runner's report stamps each "StartTutorial_"
// milestone with its simulated time: each milestone and a seeded random moment on the way to the
// next are cuts, and so are a moment in a sample account's first boot (--crash-at) and two crashes
// in a row. A purchase or claim play-through is cut after each step that bought or claimed and at
// a seeded random moment inside it (a cut there may also undo the step). The runs repeat alike:
// one clock (--clock on the first run, the folder's clock after), the frames at a fixed step,
// seeded random. The cuts of one case run in a few processes side by side. A grant road's play-
// through is also killed inside each delay it plays a grant behind (an advert's 0.55 s before its
// completion, a delivery's flight) and must end as the run that played the step out; and the
// opening lesson is killed after its draw and again right after the next start's reset.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>
#include <sys/wait.h>

#include <boost/json.hpp>

#include <algorithm>
#include <cmath>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <mutex>
#include <ostream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/ScriptRun.h"
#include "engine/text/Split.h"
#include "state/Compression.h"

namespace {

namespace fs = std::filesystem;
namespace json = boost::json;

// Runs side by side within one case (the suite runs the cases side by side too).
constexpr int kParallelRuns = 3;
// Under the sanitizers every run is slower: every third cut is played, so the suite keeps its time.
#ifdef TOWN_SANITIZED
constexpr std::size_t kCutStride = 3;
#else
constexpr std::size_t kCutStride = 1;
#endif
// Every kCutStride-th of the cuts.
template <class T>
std::vector<T> Thinned(const std::vector<T>& all) {
  std::vector<T> kept;
  for (std::size_t i = 0; i < all.size(); i += kCutStride) kept.push_back(all[i]);
  return kept;
}
// One part of a case whose cuts are played by several tests, each short enough to run beside the
// rest of the suite: every part makes the case's uninterrupted run and draws all of its cuts as the
// whole case does, then plays those whose place in the list leaves part over when divided by parts.
template <class C>
struct Part {
  C of;
  int part = 0;
  int parts = 1;
  bool Plays(std::size_t cut) const { return static_cast<int>(cut % static_cast<std::size_t>(parts)) == part; }
};
template <class C>
void PrintTo(const Part<C>& p, std::ostream* out) {
  PrintTo(p.of, out);
  if (p.parts > 1) *out << ", part " << p.part + 1 << " of " << p.parts;
}
// Each case in the given number of parts.
template <class C>
std::vector<Part<C>> InParts(const std::vector<std::pair<C, int>>& cases) {
  std::vector<Part<C>> out;
  for (const auto& [c, parts] : cases)
    for (int part = 0; part < parts; ++part) out.push_back({c, part, parts});
  return out;
}
// The test's name: the case's, with the part when it has several.
template <class C>
std::string PartName(const std::string& name, const Part<C>& p) {
  return p.parts > 1 ? name + "_" + std::to_string(p.part + 1) + "of" + std::to_string(p.parts) : name;
}

// The first run's clock: the same day and minute for every run of a case.
constexpr const char* kClock = app_test::kPlayClock;

struct TownRun {
  int code = -1;  // the exit code; 128 + the signal when one ended it
  std::string text;
};

std::string ReadFile(const fs::path& path) {
  std::ostringstream read;
  read << std::ifstream(path, std::ios::binary).rdbuf();
  return read.str();
}

// One run of the runner on the data folder with a script; tag names its script and log files.
TownRun Play(const fs::path& dir, const std::string& tag, const std::string& arguments, const std::string& script) {
  const fs::path scriptFile = dir.string() + "." + tag + ".txt";
  const fs::path log = dir.string() + "." + tag + ".log";
  std::ofstream(scriptFile, std::ios::binary) << script;
  std::ostringstream command;
  command << "cd '" << TOWN_SOURCE_DIR << "' && '" << TOWN_BINARY << "' play --local --screen-check " << arguments
          << " --script '" << scriptFile.string() << "' --data-dir '" << dir.string() << "' > '" << log.string() << "' 2>&1";
  const int status = std::system(command.str().c_str());
  TownRun run;
  run.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
  run.text = ReadFile(log);
  fs::remove(scriptFile);
  fs::remove(log);
  return run;
}

// The simulated second a report line is stamped with ("  [   14.33s] kind text").
bool StampOf(const std::string& line, double& at) {
  const auto open = line.find('[');
  const auto close = line.find("s]");
  if (open == std::string::npos || close == std::string::npos || close < open) return false;
  at = std::strtod(line.c_str() + open + 1, nullptr);
  return true;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A report line's stamp and what it says.
struct Stamped {
  double at = 0;
  std::string what;
};

// The lines holding marker, in order.
std::vector<Stamped> Find(const std::string& text, const std::string& marker) {
  std::vector<Stamped> found;
  for (const std::string& line : Lines(text)) {
    const auto at = line.find(marker);
    double stamp = 0;
    if (at != std::string::npos && StampOf(line, stamp)) found.push_back({stamp, line.substr(at)});
  }
  return found;
}

// --- the end state ---------------------------------------------------------------------------

// Whether a text is a date as the game writes them ("MM/dd/yyyy" with or without the time).
bool IsDate(std::string_view s) {
  if (s.size() < 10) return false;
  for (int i : {0, 1, 3, 4, 6, 7, 8, 9})
    if (s[i] < '0' || s[i] > '9') return false;
  return s[2] == '/' && s[5] == '/';
}

// What the town at work gained by itself, by what it gained (a wallet row's code, or "token " and
// an event's code): the local server's record of the device's gains says it. A cut run plays the
// town longer or shorter than the uninterrupted one, so its wallet and tokens are compared net of
// these. The logged amounts are rounded to whole numbers, and a crash loses the log of the frame
// it ends: the comparison allows for both (Slack).
struct TownGains {
  double total = 0;
  int lines = 0;
  double largest = 0;
};
using Earned = std::map<std::string, TownGains>;

// The town's own gains: guests' payments and what their sales drop, tips, rides; the token ways
// the town's guests fill.
bool TownCause(const std::string& cause) {
  static const std::set<std::string> causes = {"SellFood",
                                               "CookwareTip",
                                               "Rides",
                                               "Acquisition_SellFood",
                                               "Acquisition_Get_Tip",
                                               "Acquisition_Visit_NomalGuest",
                                               "Acquisition_Visit_Celeb"};
  return causes.count(cause) > 0;
}

// A static table of the content as rows.
json::array ContentTable(const char* key) {
  boost::system::error_code ec;
  json::value rows = json::parse(ReadFile(std::string(TOWN_SOURCE_DIR) + "/content/tables/" + key + ".json"), ec);
  return !ec && rows.is_array() ? rows.as_array() : json::array();
}

// A table's text column by its rows' Index.
std::map<long long, std::string> CodesByIndex(const char* key, const char* column) {
  std::map<long long, std::string> out;
  for (const json::value& row : ContentTable(key))
    if (row.is_object() && row.as_object().if_contains("Index") && row.as_object().if_contains(column))
      out[row.at("Index").to_number<long long>()] = std::string(row.at(column).as_string());
  return out;
}

// The wallet rows' codes and the token events' codes, by their record rows' Index.
const std::map<long long, std::string>& WalletCodes() {
  static const std::map<long long, std::string> codes = CodesByIndex("PlayerInventory", "CodeName");
  return codes;
}
const std::map<long long, std::string>& TokenEventCodes() {
  static const std::map<long long, std::string> codes = CodesByIndex("TokenEvent", "EventCode");
  return codes;
}

// What a run's end state holds: records compared exactly, and the wallet's and tokens' amounts net
// of the town's own gains, compared within the slack of their logs.
struct State {
  std::map<std::string, std::string> records;
  std::map<std::string, double> amounts;
  std::map<std::string, double> slack;
};

double Number(const json::value& v) {
  if (v.is_string()) return std::strtod(v.as_string().c_str(), nullptr);
  return v.is_number() ? v.to_number<double>() : 0;
}

// An amount net of the town's gains of what, kept as "<side> <name>"; its field in the record
// text becomes a mark.
void TakeAmount(json::object& fields, const char* field, const std::string& name, const std::string& what,
                const Earned& earned, int crashes, State& state) {
  const json::value* value = fields.if_contains(field);
  if (!value) return;
  const auto town = earned.find(what);
  const TownGains gains = town == earned.end() ? TownGains{} : town->second;
  state.amounts[name] = Number(*value) - gains.total;
  state.slack[name] = 0.5 * gains.lines + crashes * gains.largest + 0.5;
  fields[field] = "<amount>";
}

// Dates become one mark: a restart's boot moves the clock, so times stamped after it move with it.
// The player's running totals of the town at work, its play time, the merge energy that refills
// with time and the day's first start and notice board (a restart is a later start) are left out;
// the wallet's rows and the token events' tokens go to the amounts, net of the town's gains; of
// the token events the day's and the bonus ladder's counts, and of the event quests the counts,
// are left out (the town's sales move them): their claims and states stay.
void Normalize(json::value& value, const std::string& key) {
  if (value.is_string()) {
    if (IsDate(value.as_string())) value = "<date>";
    return;
  }
  if (value.is_array()) {
    json::array& rows = value.as_array();
    // The items found are drawn too: the claimed rewards stay.
    if (key == "MergeItemLog")
      rows.erase(std::remove_if(rows.begin(), rows.end(),
                                [](const json::value& r) {
                                  const json::value* rewarded = r.is_object() ? r.as_object().if_contains("IsRewarded") : nullptr;
                                  return !rewarded || *rewarded != json::value(true);
                                }),
                 rows.end());
    for (json::value& v : rows) Normalize(v, key);
    return;
  }
  if (!value.is_object()) return;
  json::object& fields = value.as_object();
  if (key == "Player")
    for (const char* name : {"GetFoodTotalQty", "MergeEnergy", "DailyFirstLogin", "DailyNotice", "PlayTime"}) fields.erase(name);
  // An applicant slot's cool-down counts down with the town's clock, which a cut run plays longer.
  if (key == "ResidentSlot" && fields.if_contains("State") && fields.at("State").is_int64() && fields.at("State").as_int64() == 3)
    fields.erase("SavedTime");
  if (key == "TokenEvent")
    for (const char* name : {"TodayToken", "BonusToken"}) fields.erase(name);
  // The cafe's draws (an item's line, an order's visitor) follow the run's random numbers, which a
  // restart draws anew: an owned item keeps its level, an order its items.
  if (key == "MergeBoard" && fields.if_contains("OwnedItem") && fields.at("OwnedItem").is_string()) {
    const std::string item(fields.at("OwnedItem").as_string());
    if (fields.if_contains("State") && fields.at("State") == "Owned") fields["OwnedItem"] = "level " + item.substr(item.rfind('_') + 1);
  }
  if (key == "MergeMission") fields.erase("CharacterName");
  if (key == "ED_Mission")
    for (auto& field : fields)
      if (field.key().starts_with("DailyState_") && field.value().is_string()) {
        // "count/claimed@count/claimed...": the claims stay.
        std::string kept;
        for (const std::string& entry : engine::text::Split(std::string(field.value().as_string()), '@'))
          kept += (kept.empty() ? "" : "@") + entry.substr(entry.find('/') + 1);
        field.value() = kept;
      }
  for (auto& field : fields) Normalize(field.value(), key);
}

// A record list as its dump holds it (plain or compressed), normalized; its amounts go to state
// under the side's name.
std::string RecordText(const std::string& side, const std::string& key, const std::string& data, const Earned& earned,
                       int crashes, State& state) {
  std::string text = data;
  if (Compression::IsCompressedForm(text)) text = Compression::DeCompression(text);
  boost::system::error_code ec;
  json::value value = json::parse(text, ec);
  if (ec) return "unreadable: " + data;
  if (value.is_array())
    for (json::value& row : value.as_array()) {
      if (!row.is_object() || !row.as_object().if_contains("Index")) continue;
      json::object& fields = row.as_object();
      const long long index = fields.at("Index").to_number<long long>();
      if (key == "PlayerInventory") {
        const auto code = WalletCodes().find(index);
        const std::string what = code == WalletCodes().end() ? std::to_string(index) : code->second;
        TakeAmount(fields, "value", side + " wallet " + what, what, earned, crashes, state);
      } else if (key == "TokenEvent") {
        const auto code = TokenEventCodes().find(index);
        const std::string what = code == TokenEventCodes().end() ? std::to_string(index) : code->second;
        TakeAmount(fields, "EventToken", side + " token " + what, "token " + what, earned, crashes, state);
      }
    }
  Normalize(value, key);
  return json::serialize(value);
}

// Rows of a query on the local server's database, one text a row.
std::vector<std::string> Query(sqlite3* db, const char* sql) {
  std::vector<std::string> rows;
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) return {std::string("query failed: ") + sql};
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    std::string row;
    for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
      const unsigned char* v = sqlite3_column_text(stmt, i);
      row += (i ? " | " : "") + std::string(v ? reinterpret_cast<const char*>(v) : "null");
    }
    rows.push_back(row);
  }
  sqlite3_finalize(stmt);
  return rows;
}

// The town's own gains by the local server's audit lines of the device.
Earned TownEarnings(sqlite3* db) {
  Earned earned;
  for (const std::string& row :
       Query(db, "SELECT type, value, user_data FROM audit WHERE type IN ('item_earn', 'eventtoken_earn') ORDER BY id")) {
    const auto first = row.find(" | ");
    const auto second = row.find(" | ", first + 3);
    if (first == std::string::npos || second == std::string::npos) continue;
    const std::string type = row.substr(0, first);
    std::string what = row.substr(first + 3, second - first - 3);
    boost::system::error_code ec;
    json::value data = json::parse(row.substr(second + 3), ec);
    if (ec || !data.is_object() || !data.as_object().if_contains("cause") || !data.as_object().if_contains("change_value")) continue;
    if (!TownCause(std::string(data.at("cause").as_string()))) continue;
    // A token's line names the event's token ("Event_Hopi_Token").
    if (type == "eventtoken_earn") what = "token " + what.substr(0, what.rfind("_Token"));
    const double change = Number(data.at("change_value"));
    TownGains& gains = earned[what];
    gains.total += change;
    gains.lines += 1;
    gains.largest = std::max(gains.largest, change);
  }
  return earned;
}

// The records of the given kinds on the device (the data folder's dumps) and on the local server
// (its dumps, diamonds, paid claims, checked store purchases and mails). crashes: how many of the
// folder's runs crashed (each may have lost its last frame's gains from the log).
State ReadState(const fs::path& dir, const std::function<bool(const std::string&)>& kept, int crashes) {
  State state;
  sqlite3* db = nullptr;
  const std::string database = (dir / "localserver.sqlite").string();
  if (sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    state.records["server"] = "cannot be opened";
    sqlite3_close(db);
    return state;
  }
  const Earned earned = TownEarnings(db);
  for (const auto& entry : fs::directory_iterator(dir / "JsonData" / "Dump")) {
    boost::system::error_code ec;
    json::value file = json::parse(ReadFile(entry.path()), ec);
    if (ec || !file.is_array() || file.as_array().empty() || !file.as_array()[0].is_object()) continue;
    const json::object& dump = file.as_array()[0].as_object();
    const json::value* key = dump.if_contains("key");
    const json::value* data = dump.if_contains("data");
    if (!key || !data || !key->is_string() || !data->is_string()) continue;
    const std::string name(key->as_string());
    if (kept(name)) state.records["device " + name] = RecordText("device", name, std::string(data->as_string()), earned, crashes, state);
  }
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT key, data FROM dumps ORDER BY account_id, key", -1, &stmt, nullptr) == SQLITE_OK) {
    while (sqlite3_step(stmt) == SQLITE_ROW) {
      const std::string name(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
      const unsigned char* data = sqlite3_column_text(stmt, 1);
      if (kept(name))
        state.records["server " + name] =
            RecordText("server", name, data ? reinterpret_cast<const char*>(data) : "", earned, crashes, state);
    }
  }
  sqlite3_finalize(stmt);
  auto join = [](const std::vector<std::string>& rows) {
    std::string text;
    for (const std::string& r : rows) text += r + "\n";
    return text;
  };
  state.records["server diamonds"] = join(Query(db, "SELECT id, diamonds FROM accounts ORDER BY id"));
  state.records["server claims"] = join(Query(db, "SELECT account_id, reason, claim_key, period, count FROM claims ORDER BY 1, 2, 3, 4"));
  state.records["server purchases"] = join(Query(db, "SELECT account_id, product, diamonds FROM purchases ORDER BY 1, 2, 3"));
  state.records["server mails"] = join(Query(db, "SELECT account_id, title, reward_value, claimed FROM mails ORDER BY id"));
  sqlite3_close(db);
  return state;
}

// What differs between two states, one line each ("" when they are equal).
std::string Differences(const State& want, const State& got) {
  std::string out;
  std::set<std::string> keys;
  for (const auto& [k, v] : want.records) keys.insert(k);
  for (const auto& [k, v] : got.records) keys.insert(k);
  for (const std::string& k : keys) {
    const auto w = want.records.find(k);
    const auto g = got.records.find(k);
    const std::string a = w == want.records.end() ? "(none)" : w->second;
    const std::string b = g == got.records.end() ? "(none)" : g->second;
    if (a == b) continue;
    std::size_t same = 0;
    while (same < a.size() && same < b.size() && a[same] == b[same]) ++same;
    const std::size_t from = same > 60 ? same - 60 : 0;
    out += k + ": uninterrupted ..." + a.substr(from, 200) + "\n   cut off ..." + b.substr(from, 200) + "\n";
  }
  std::set<std::string> names;
  for (const auto& [k, v] : want.amounts) names.insert(k);
  for (const auto& [k, v] : got.amounts) names.insert(k);
  for (const std::string& k : names) {
    const auto w = want.amounts.find(k);
    const auto g = got.amounts.find(k);
    if (w == want.amounts.end() || g == got.amounts.end()) {
      out += k + ": only on one side\n";
      continue;
    }
    const double slack = want.slack.at(k) + got.slack.at(k);
    if (std::abs(w->second - g->second) > slack)
      out += k + " net of the town's gains: uninterrupted " + std::to_string(w->second) + ", cut off " +
             std::to_string(g->second) + " (apart by at most " + std::to_string(slack) + ")\n";
  }
  return out;
}

// Seeded random moments: one generator per case, seeded by its name, so a case cuts at the same
// moments on every run of the suite.
std::mt19937 SeededBy(const std::string& name) {
  std::seed_seq seed(name.begin(), name.end());
  return std::mt19937(seed);
}
// A moment in [from, to), to the hundredth of a second.
double Between(std::mt19937& random, double from, double to) {
  if (to <= from) return from;
  return std::floor(std::uniform_real_distribution<double>(from, to)(random) * 100) / 100;
}

// Runs the jobs, a few at a time.
void RunSideBySide(std::vector<std::function<void()>> jobs) {
  std::atomic<std::size_t> next{0};
  std::vector<std::thread> workers;
  for (int i = 0; i < kParallelRuns; ++i)
    workers.emplace_back([&] {
      for (std::size_t j; (j = next++) < jobs.size();) jobs[j]();
    });
  for (std::thread& w : workers) w.join();
}

// A fresh data folder for one run of a case, removed with the object.
struct Folder {
  explicit Folder(const std::string& name)
      : path(fs::temp_directory_path() / ("town-restart-" + name + "-" + std::to_string(::getpid()))) {
    fs::remove_all(path);
  }
  ~Folder() { fs::remove_all(path); }
  fs::path path;
};

std::string Seconds(double s) {
  std::ostringstream out;
  out.precision(3);
  out << std::fixed << s;
  return out.str();
}

// --- lessons ---------------------------------------------------------------------------------

// The records a lesson's end state holds: the wallet and items, furniture, sites, residents and
// their houses, stations, the cafe's board, the remodeling decorations, the lesson's records and
// the player.
bool LessonKind(const std::string& kind) {
  static const std::set<std::string> kinds = {"PlayerInventory", "Furniture",    "PlaceFurniture", "PlacementArea",
                                              "Resident",        "ResidentSlot", "RHFurniture",    "RHMission",
                                              "Cookware",        "MergeBoard",   "MergeMission",   "MergeItemLog",
                                              "EventMergeData",  "Remodeling",   "Tutorial",       "TutorialLog",
                                              "Player",          "Campfire"};
  return kinds.count(kind) > 0;
}

struct Lesson {
  const char* name;
  const char* account;    // the sample account; none for a new account
  double seconds;         // simulated seconds the follower is given after start
  const char* start = "";  // the steps that start it as a player does, before the follower plays on
};

void PrintTo(const Lesson& c, std::ostream* out) { *out << c.name; }

// Where the lesson ends: the report's first "EndTutorial" or "FirstEndTutorial" (a lesson whose
// lines are all clear at its close ends as the first).
std::vector<Stamped> LessonEnd(const std::string& text) {
  std::vector<Stamped> end = Find(text, "tutorial: EndTutorial");
  for (const Stamped& s : Find(text, "tutorial: FirstEndTutorial")) end.push_back(s);
  std::sort(end.begin(), end.end(), [](const Stamped& a, const Stamped& b) { return a.at < b.at; });
  return end;
}

// The lesson's last step started in the cut run and the restart's check found every line clear:
// nothing to replay (the step's last words were shown), so the lesson ended at the check.
bool EndedAtTheCheck(const std::string& reference, const std::string& first, const std::string& again) {
  const std::vector<Stamped> steps = Find(reference, "tutorial: StartTutorial ");
  if (steps.empty() || first.find(steps.back().what) == std::string::npos) return false;
  const auto check = again.find("tutorial: CheckTutorialClear");
  return check != std::string::npos && again.find("tutorial: reset ", check) == std::string::npos &&
         again.find("tutorial: StartTutorial ", check) == std::string::npos;
}

// When the script's line began (-1 when it never did).
double LineStart(const std::string& text, int line) {
  const std::string marker = "note      script line " + std::to_string(line);
  for (const Stamped& s : Find(text, marker))
    if (s.what.size() == marker.size() || s.what[marker.size()] < '0' || s.what[marker.size()] > '9') return s.at;
  return -1;
}

int LineCount(const std::string& script) { return static_cast<int>(Lines(script).size()); }

// Where a lesson's run is cut, in seconds after the follower's wait began (the script's line
// after the starting steps): just after each milestone, and at a seeded random moment on the way
// to the next (the last on the way to the lesson's end).
std::vector<double> CutPoints(const std::string& text, int waitLine, std::mt19937& random) {
  const double start = LineStart(text, waitLine);
  // The opening lesson's steps are stamped for analytics; a later lesson's by its own start lines.
  std::vector<Stamped> marks = Find(text, "analytics StartTutorial_");
  if (marks.empty()) marks = Find(text, "tutorial: StartTutorial ");
  const std::vector<Stamped> end = LessonEnd(text);
  std::vector<double> points;
  for (std::size_t i = 0; i < marks.size(); ++i) {
    const double at = marks[i].at - start;
    const double next = (i + 1 < marks.size() ? marks[i + 1].at : end.empty() ? marks[i].at : end.front().at) - start;
    if (at < 0) {
      // A milestone of the starting steps: a cut on the way from the follower's wait to the next.
      if (next > 0.5) points.push_back(Between(random, 0.1, next));
      continue;
    }
    points.push_back(at + 0.05);
    if (next - at > 0.5) points.push_back(Between(random, at + 0.1, next));
  }
  std::sort(points.begin(), points.end());
  points.erase(std::unique(points.begin(), points.end(), [](double a, double b) { return b - a < 0.1; }), points.end());
  return points;
}

// The guide follower's report of a guide pointing at a control that is missing, hidden or already
// done, one line each ("" when there is none).
std::string GuideFaults(const std::string& text) {
  std::string out;
  for (const Stamped& s : Find(text, "note      guide: ")) out += s.what + "\n";
  return out;
}

// One cut of a lesson: the run cut off, the starts after it (each may be cut again), and how it
// must end.
struct LessonCut {
  std::string what;
  std::string first;                 // the cut run's extra arguments ("--crash-at S" in the boot)
  std::string firstScript;           // the cut run's script
  std::vector<std::string> restarts;  // the scripts of the starts after it, the last plays on
  int crashes = 0;
};

class LessonRestartTest : public testing::TestWithParam<Part<Lesson>> {};

TEST_P(LessonRestartTest, ALessonCutOffAtAnyStepEndsAsTheUninterruptedOne) {
  const Part<Lesson>& part = GetParam();
  const Lesson& lesson = part.of;
  const std::string account = *lesson.account ? std::string("--account ") + lesson.account + " " : "";
  const std::string play = "wait " + Seconds(lesson.seconds) + "\n";
  const std::string start = lesson.start;
  const int waitLine = LineCount(start) + 1;
  std::mt19937 random = SeededBy(lesson.name);

  Folder whole(std::string(lesson.name) + "-whole");
  const TownRun reference = Play(whole.path, "whole", account + kClock + " --follow-guides", start + play);
  ASSERT_EQ(reference.code, 0) << reference.text;
  ASSERT_FALSE(LessonEnd(reference.text).empty()) << "the lesson ends uninterrupted\n" << reference.text;
  ASSERT_GE(LineStart(reference.text, waitLine), 0) << reference.text;
  ASSERT_EQ(GuideFaults(reference.text), "") << reference.text;
  const State want = ReadState(whole.path, LessonKind, 0);
  const std::vector<double> all = CutPoints(reference.text, waitLine, random);
  ASSERT_GE(all.size(), 2u) << reference.text;
  const std::vector<double> points = Thinned(all);
  RecordProperty("cuts", static_cast<int>(points.size()));

  std::vector<LessonCut> cuts;
  for (const double at : points)
    for (const char* end : {"quit", "crash"})
      cuts.push_back({std::string(end) + " at " + Seconds(at) + "s", "", start + "wait " + Seconds(at) + "\n" + end + "\n",
                      {play}, std::string(end) == "crash" ? 1 : 0});
  // Cut twice in a row: a crash on the way, and again in the start after it.
  const double lessonSeconds = LessonEnd(reference.text).front().at - LineStart(reference.text, waitLine);
  const double once = Between(random, 0.1, lessonSeconds);
  const double twice = Between(random, 0.1, std::max(0.2, lessonSeconds - once));
  cuts.push_back({"crash at " + Seconds(once) + "s, then " + Seconds(twice) + "s into the start after it", "",
                  start + "wait " + Seconds(once) + "\ncrash\n", {"wait " + Seconds(twice) + "\ncrash\n", play}, 2});
  // A sample account's first start on this device, cut in its boot: from the player state's list
  // to the town.
  if (*lesson.account) {
    const std::vector<Stamped> list = Find(reference.text, "request   POST data/dump/list");
    ASSERT_FALSE(list.empty()) << reference.text;
    const double boot = Between(random, list.front().at, LineStart(reference.text, 1));
    cuts.push_back({"crash at " + Seconds(boot) + "s into the first boot", "--crash-at " + Seconds(boot), start + play,
                    {start + play}, 1});
  }

  std::mutex failuresLock;
  std::vector<std::string> failures;
  std::vector<std::function<void()>> jobs;
  for (std::size_t i = 0; i < cuts.size(); ++i)
    if (part.Plays(i)) jobs.push_back([&, i] {
      const LessonCut& cut = cuts[i];
      auto fail = [&](const std::string& why) {
        std::lock_guard lock(failuresLock);
        failures.push_back(cut.what + ": " + why);
      };
      Folder folder(std::string(lesson.name) + "-cut-" + std::to_string(i));
      const TownRun first = Play(folder.path, "cut", account + kClock + " --follow-guides " + cut.first, cut.firstScript);
      const int wantCode = cut.crashes > 0 ? 3 : 0;
      if (const std::string guides = GuideFaults(first.text); !guides.empty())
        return fail("in the cut run a guide points at nothing to touch:\n" + guides + first.text);
      if (first.code != wantCode) return fail("the cut run exited with " + std::to_string(first.code) + "\n" + first.text);
      // Each next start goes on from where the clock stopped, on the same account.
      std::string texts = first.text;
      std::string previous;
      TownRun again;
      for (std::size_t r = 0; r < cut.restarts.size(); ++r) {
        const bool last = r + 1 == cut.restarts.size();
        again = Play(folder.path, "again", account + "--follow-guides", cut.restarts[r]);
        if (const std::string guides = GuideFaults(again.text); !guides.empty())
          return fail("in a restart a guide points at nothing to touch:\n" + guides + again.text);
        if (again.code != (last ? 0 : 3)) return fail("a restart exited with " + std::to_string(again.code) + "\n" + again.text);
        if (last) previous = texts;
        texts += again.text;
      }
      // The lesson ends in a cut run, in a restart, or at the last restart's check (its lines all clear).
      if (LessonEnd(texts).empty() && !EndedAtTheCheck(reference.text, previous, again.text))
        return fail("the lesson never ended\n" + again.text);
      if (const std::string diff = Differences(want, ReadState(folder.path, LessonKind, cut.crashes)); !diff.empty())
        fail("the end state differs:\n" + diff);
    });
  RunSideBySide(std::move(jobs));
  for (const std::string& f : failures) ADD_FAILURE() << lesson.name << ", " << f;
}

// The longer lessons in parts.
INSTANTIATE_TEST_SUITE_P(Lessons, LessonRestartTest,
                         testing::ValuesIn(InParts<Lesson>(
                             {{Lesson{"opening", "", 130}, 3},
                              {Lesson{"visit", "visitlesson", 35}, 1},
                              {Lesson{"cafe", "cafelesson", 40}, 1},
                              {Lesson{"celebrity", "celeblesson", 55}, 2},
                              {Lesson{"land", "landlesson", 60}, 2},
                              {Lesson{"house", "houselesson", 40}, 1},
                              {Lesson{"delivery", "delivery_lesson", 30}, 1},
                              {Lesson{"remodeling", "remodellesson", 45,
                                      "wait 8\ntap 4 6.4\nwait 1\nexpect-popup Remodeling\n"
                                      "press Popup_Remodeling/Container/RemodelingPanel/Btn_Remodeling\nwait 1\n"
                                      "expect-popup Remodeling_Confirm\n"
                                      "press Popup_Remodeling_Confirm/Container/DefaultPanel/Btn_Confirm\n"},
                               1}})),
                         [](const testing::TestParamInfo<Part<Lesson>>& info) {
                           return PartName(info.param.of.name, info.param);
                         });

// A new device's first start of an account whose server copy is whole (a first device's upload),
// cut in its boot: the start after it ends as the uncut first start does.
TEST(FirstBootRestartTest, ANewDevicesFirstStartCutInItsBootEndsAsTheUncutOne) {
  const std::string account = "--account visitlesson --follow-guides ";
  Folder firstDevice("firstdevice");
  const TownRun played = Play(firstDevice.path, "first", account + kClock, "wait 35\n");
  ASSERT_EQ(played.code, 0) << played.text;
  // A device holds nothing but the server (and the run's clock) of the first.
  auto newDevice = [&](Folder& folder) {
    fs::create_directories(folder.path);
    for (const char* file : {"localserver.sqlite", "play-clock.json"})
      fs::copy_file(firstDevice.path / file, folder.path / file);
  };
  Folder uncut("newdevice-uncut");
  newDevice(uncut);
  const TownRun reference = Play(uncut.path, "start", account, "wait 10\n");
  ASSERT_EQ(reference.code, 0) << reference.text;
  const std::vector<Stamped> list = Find(reference.text, "request   POST data/dump/list");
  ASSERT_FALSE(list.empty()) << reference.text;
  std::mt19937 random = SeededBy("newdevice");
  const double boot = Between(random, list.front().at, LineStart(reference.text, 1));

  Folder cut("newdevice-cut");
  newDevice(cut);
  const TownRun first = Play(cut.path, "cut", account + "--crash-at " + Seconds(boot), "wait 10\n");
  ASSERT_EQ(first.code, 3) << first.text;
  const TownRun again = Play(cut.path, "again", account, "wait 10\n");
  ASSERT_EQ(again.code, 0) << again.text;
  EXPECT_EQ(Differences(ReadState(uncut.path, LessonKind, 0), ReadState(cut.path, LessonKind, 1)), "")
      << "cut at " << Seconds(boot) << "s\n" << again.text;
}

// --- purchases and claims ----------------------------------------------------------------------

// The records a purchase or a claim changes: the wallet and items, furniture, the shop's slots,
// packages and sales, the passes' rewards, the deliveries, the cafe's storage, the salesman, the
// costumes and pictures, attendance, the token events, the event quests and the campfire. (Mission and
// achievement counts move with the town at work.)
bool PurchaseKind(const std::string& kind) {
  static const std::set<std::string> kinds = {
      "PlayerInventory", "Furniture",     "ShopPackage",   "IAPSpecialPack", "S_FurnitureSlot", "S_CustomizeSlot",
      "ShopSpecialSale", "Passreward",    "Level_Pass",    "Cookware_Pass",  "Delivery",        "MergeInventory",
      "Attendance",      "EventAttend",   "SalesmanSlot",  "CustomizeSlot",  "Customize",       "Cookware_Skin",
      "ProfileImage",    "EventPackage",  "ResidentSlot",  "PlacementArea",  "TokenEvent",      "ED_Mission",
      "Player",          "Campfire"};
  return kinds.count(kind) > 0;
}

struct PlayThrough {
  const char* script;     // under content/scripts
  const char* arguments;  // its account (and clock)
};

void PrintTo(const PlayThrough& c, std::ostream* out) { *out << c.script << " (" << c.arguments << ")"; }

// Report lines that show a step bought or claimed something: the currencies and items it earned or
// paid and the furniture and event tokens it earned (the device's logs of them, but for the guests'
// payments and tips), the server's grants and checks.
bool BuysOrClaims(const std::string& segment) {
  for (const std::string& line : Lines(segment)) {
    if ((line.find("(item_earn ") != std::string::npos || line.find("(item_use ") != std::string::npos ||
         line.find("(furniture_earn ") != std::string::npos || line.find("(eventtoken_earn ") != std::string::npos) &&
        line.find("cause SellFood)") == std::string::npos && line.find("cause CookwareTip)") == std::string::npos)
      return true;
    for (const char* marker : {"POST cash/", "POST mail/reward", "POST shop/purchase", "POST event/apply"})
      if (line.find(marker) != std::string::npos) return true;
  }
  return false;
}

// The script lines whose step bought or claimed, by what the uninterrupted run reported after each.
std::vector<int> BuyingLines(const std::string& text) {
  std::vector<int> lines;
  int current = 0;
  std::string segment;
  auto close = [&] {
    if (current > 0 && BuysOrClaims(segment)) lines.push_back(current);
  };
  for (const std::string& line : Lines(text)) {
    const auto at = line.find("note      script line ");
    if (at != std::string::npos) {
      close();
      current = std::atoi(line.c_str() + at + 22);
      segment.clear();
      continue;
    }
    if (line.rfind("== quit", 0) == 0) break;
    segment += line + "\n";
  }
  close();
  return lines;
}

// The script's first lines, up to and with line.
std::string ScriptUpTo(const std::string& script, int line) {
  std::string out;
  int n = 0;
  for (const std::string& l : Lines(script)) {
    if (++n > line) break;
    out += l + "\n";
  }
  return out;
}

// The arguments of a later start: the same account, the clock where the last run stopped it.
std::string LaterStart(const std::string& arguments) {
  std::string out = arguments;
  if (const auto clock = out.find("--clock"); clock != std::string::npos) out.erase(clock, out.find(' ', clock + 8) - clock);
  return out;
}

// The script's line (from 1), "" past its end.
std::string ScriptLine(const std::string& script, int line) {
  const std::vector<std::string> lines = Lines(script);
  return line >= 1 && line <= static_cast<int>(lines.size()) ? lines[static_cast<std::size_t>(line - 1)] : std::string();
}

// A script that plays up to line's step and ends at a seeded random moment inside it, in the
// first second and a half that follows the step (a grant behind an effect sits there): inside the
// wait when line is a wait, else after the step.
std::string ScriptInto(const std::string& script, int line, std::mt19937& random) {
  constexpr double kStepSeconds = 1.5;
  const std::string step = ScriptLine(script, line);
  if (step.rfind("wait ", 0) == 0) {
    const double seconds = std::strtod(step.c_str() + 5, nullptr);
    return ScriptUpTo(script, line - 1) + "wait " + Seconds(Between(random, 0.02, std::min(seconds, kStepSeconds))) + "\n";
  }
  return ScriptUpTo(script, line) + "wait " + Seconds(Between(random, 0.02, kStepSeconds)) + "\n";
}

// The last line before the step of line that bought or claimed: a wait's step is the line before it.
int LineBeforeTheStep(const std::string& script, int line) {
  const int step = ScriptLine(script, line).rfind("wait ", 0) == 0 ? line - 1 : line;
  return std::max(0, step - 1);
}

class PurchaseRestartTest : public testing::TestWithParam<Part<PlayThrough>> {};

TEST_P(PurchaseRestartTest, ARunCutOffRightAfterOrInsideAPurchaseOrClaimLosesNothingAndPaysOnce) {
  const Part<PlayThrough>& part = GetParam();
  const PlayThrough& p = part.of;
  const std::string scriptPath = std::string(TOWN_SOURCE_DIR) + "/content/scripts/" + p.script + ".txt";
  const std::string script = ReadFile(scriptPath);
  ASSERT_FALSE(script.empty()) << scriptPath;
  std::string arguments = p.arguments;
  if (arguments.find("--clock") == std::string::npos) arguments += std::string(" ") + kClock;
  const std::string later = LaterStart(arguments);
  const std::string next = "wait 10\n";
  std::mt19937 random = SeededBy(p.script);

  Folder whole(std::string(p.script) + "-whole");
  const TownRun reference = Play(whole.path, "whole", arguments, script);
  ASSERT_EQ(reference.code, 0) << reference.text;
  const std::vector<int> lines = Thinned(BuyingLines(reference.text));
  ASSERT_FALSE(lines.empty()) << "the play-through buys or claims\n" << reference.text;
  std::string cut;
  for (const int line : lines) cut += " " + std::to_string(line);
  RecordProperty("cut_after_lines", cut);
  // Draws where each line's cut falls inside its step before the runs start in parallel, and the
  // line cut twice in a row: inside its step, then twiceAt seconds into the start after it.
  std::map<int, std::string> into;
  for (const int line : lines) into[line] = ScriptInto(script, line, random);
  const int twiceLine = lines[std::uniform_int_distribution<std::size_t>(0, lines.size() - 1)(random)];
  const double twiceAt = Between(random, 0.5, 9);

  std::mutex failuresLock;
  std::vector<std::string> failures;
  std::vector<std::function<void()>> jobs;
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (part.Plays(i)) jobs.push_back([&, line = lines[i]] {
      auto fail = [&](const std::string& why) {
        std::lock_guard lock(failuresLock);
        failures.push_back("line " + std::to_string(line) + ": " + why);
      };
      // Uninterrupted: the steps up to a line, a while longer, the quit road and a later start.
      auto uninterrupted = [&](int upTo, const std::string& tag, State& state) {
        Folder on(std::string(p.script) + "-" + tag + "-" + std::to_string(line));
        const TownRun played = Play(on.path, "cut", arguments, ScriptUpTo(script, upTo) + next);
        if (played.code != 0) return "the uninterrupted run exited with " + std::to_string(played.code) + "\n" + played.text;
        const TownRun playedAgain = Play(on.path, "again", later, next);
        if (playedAgain.code != 0)
          return "its later start exited with " + std::to_string(playedAgain.code) + "\n" + playedAgain.text;
        state = ReadState(on.path, PurchaseKind, 0);
        return std::string();
      };
      State want;
      if (const std::string why = uninterrupted(line, "on", want); !why.empty()) return fail(why);
      // A cut inside the step may come before its right was spent: the step is undone, and the state
      // is that of a run without it.
      std::optional<State> undone;
      auto endsAsOne = [&](const State& got, bool inside) -> std::string {
        std::string diff = Differences(want, got);
        if (diff.empty() || !inside) return diff;
        if (!undone) {
          undone.emplace();
          if (const std::string why = uninterrupted(LineBeforeTheStep(script, line), "undone", *undone); !why.empty())
            return why;
        }
        // An advert watched counts towards its package offer before its completion runs: an offer
        // it made stays offered.
        auto offersAsNone = [](State state) {
          for (auto& [key, text] : state.records)
            if (key.ends_with(" ShopPackage"))
              for (std::size_t at; (at = text.find(R"("State":1)")) != std::string::npos;) text.replace(at, 9, R"("State":0)");
          return state;
        };
        const std::string before = Differences(offersAsNone(*undone), offersAsNone(got));
        return before.empty() ? std::string() : diff + "and from the run without the step:\n" + before;
      };
      struct Cut {
        std::string what;
        std::string script;
        std::vector<std::string> restarts;  // extra arguments of each start after it; the last plays on
        bool inside;
      };
      std::vector<Cut> cutsOfLine = {
          {"quit after it", ScriptUpTo(script, line) + "quit\n", {""}, false},
          // A crash once the step's replies are in.
          {"crash after it", ScriptUpTo(script, line) + "wait 1\ncrash\n", {""}, false},
          {"crash inside it", into.at(line) + "crash\n", {""}, true}};
      if (line == twiceLine)
        cutsOfLine.push_back({"crash inside it, then " + Seconds(twiceAt) + "s into the start after it",
                              into.at(line) + "crash\n", {"--crash-at " + Seconds(twiceAt), ""}, true});
      for (std::size_t c = 0; c < cutsOfLine.size(); ++c) {
        const Cut& k = cutsOfLine[c];
        Folder folder(std::string(p.script) + "-cut" + std::to_string(c) + "-" + std::to_string(line));
        const bool crashes = k.script.ends_with("crash\n");
        const int crashCount = (crashes ? 1 : 0) + static_cast<int>(k.restarts.size()) - 1;
        const TownRun first = Play(folder.path, "cut", arguments, k.script);
        if (first.code != (crashes ? 3 : 0))
          return fail(k.what + ": the cut run exited with " + std::to_string(first.code) + "\n" + first.text);
        for (std::size_t r = 0; r < k.restarts.size(); ++r) {
          const bool last = r + 1 == k.restarts.size();
          const TownRun again = Play(folder.path, "again", later + " " + k.restarts[r], next);
          if (again.code != (last ? 0 : 3))
            return fail(k.what + ": a restart exited with " + std::to_string(again.code) + "\n" + again.text);
        }
        if (const std::string diff = endsAsOne(ReadState(folder.path, PurchaseKind, crashCount), k.inside); !diff.empty())
          fail(k.what + ": the state differs:\n" + diff);
      }
    });
  RunSideBySide(std::move(jobs));
  for (const std::string& f : failures) ADD_FAILURE() << p.script << ", " << f;
}

// The longer play-throughs in parts.
INSTANTIATE_TEST_SUITE_P(PlayThroughs, PurchaseRestartTest,
                         testing::ValuesIn(InParts<PlayThrough>(
                             {{PlayThrough{"shop_packages", "--account packages"}, 1},
                              {PlayThrough{"steppack", "--account steppack"}, 2},
                              {PlayThrough{"shop_currency", "--account currency"}, 2},
                              {PlayThrough{"shop_furnituredraw", "--account draws"}, 1},
                              {PlayThrough{"tokenshop", "--account sample"}, 1},
                              {PlayThrough{"cafe_inventory", "--account cafestore"}, 1},
                              {PlayThrough{"mailbox", "--account sample"}, 1},
                              {PlayThrough{"attendance", "--account returning --clock 13:00"}, 1},
                              {PlayThrough{"passes", "--account passes"}, 1},
                              {PlayThrough{"delivery", "--account delivery"}, 1},
                              {PlayThrough{"delivery_diamond", "--account delivery_diamond"}, 1},
                              {PlayThrough{"shop_costume", "--account draws"}, 1},
                              {PlayThrough{"shop_skindraw", "--account draws"}, 1},
                              {PlayThrough{"shop_house", "--account shop"}, 1},
                              {PlayThrough{"shop_specialsale", "--account currency"}, 1},
                              {PlayThrough{"shop_specialpackage", "--account shop"}, 1},
                              {PlayThrough{"salesman", "--account salesman"}, 1},
                              {PlayThrough{"salesman_rugs", "--account salesman_rugs"}, 1},
                              {PlayThrough{"customize_slot", "--account shop"}, 1},
                              {PlayThrough{"balloon", "--account sample"}, 1},
                              {PlayThrough{"levelup", "--account levelup"}, 1},
                              {PlayThrough{"station_opening", "--account sample --clock 13:00"}, 1},
                              {PlayThrough{"housing_tools", "--account decorator"}, 1},
                              {PlayThrough{"house_floors", "--account homeowner"}, 1},
                              {PlayThrough{"travel", "--account visitor"}, 1},
                              {PlayThrough{"visits", "--account visitor"}, 1},
                              {PlayThrough{"visit_lesson", "--account visitlesson"}, 1},
                              {PlayThrough{"campfire", "--account housing"}, 1}})),
                         [](const testing::TestParamInfo<Part<PlayThrough>>& info) {
                           return PartName(info.param.of.script, info.param);
                         });

// --- a kill inside a commit -------------------------------------------------------------------

// A press whose handling saves several records, killed inside the commit of those saves (the
// script's crash-in-commit step): with its files written aside and no journal yet, before its
// first rename, before a seeded one between, before its last, and once all are renamed with the
// journal still there. The start after it holds the records all as before the press (the first
// point) or all as after it (the others), on the device and, after the start's upload, on the
// local server.
struct CommitCut {
  const char* script;   // under content/scripts
  const char* account;
  const char* press;    // the press step: the script's first line that holds this
};

void PrintTo(const CommitCut& c, std::ostream* out) { *out << c.script << " at " << c.press; }

// The records a press of these cases saves, and the stations' levels.
bool CommitKind(const std::string& kind) { return PurchaseKind(kind) || kind == "Cookware"; }

// The number of files of the commit a crash-in-commit step past its end reported (-1: none).
int CommitFiles(const std::string& text) {
  const std::string marker = "the commit of ";
  for (const std::string& line : Lines(text))
    if (const auto at = line.find("crash-in-commit 999: " + marker); at != std::string::npos)
      return std::atoi(line.c_str() + at + 21 + marker.size());
  return -1;
}

class CommitKillTest : public testing::TestWithParam<Part<CommitCut>> {};

TEST_P(CommitKillTest, APressKilledInsideTheCommitOfItsSavesRestartsWithThemAllAsBeforeOrAllAsAfter) {
  const Part<CommitCut>& part = GetParam();
  const CommitCut& c = part.of;
  const std::string script = ReadFile(std::string(TOWN_SOURCE_DIR) + "/content/scripts/" + c.script + ".txt");
  const std::vector<std::string> lines = Lines(script);
  const auto found = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) {
    return l.rfind("press ", 0) == 0 && l.find(c.press) != std::string::npos;
  });
  ASSERT_NE(found, lines.end()) << c.script << " presses " << c.press;
  const int line = static_cast<int>(found - lines.begin()) + 1;
  const std::string before = ScriptUpTo(script, line - 1);
  const std::string press = *found + "\n";
  const std::string arguments = std::string("--account ") + c.account + " " + kClock;
  const std::string later = LaterStart(arguments);

  // A run cut by its script and the start after it: the end state, or why there is none.
  auto cutAndRestart = [&](const std::string& tag, const std::string& cutScript, State& state, std::string* text) {
    Folder folder(std::string(c.script) + "-commit-" + tag);
    const TownRun first = Play(folder.path, "cut", arguments, cutScript);
    if (text) *text = first.text;
    if (first.code != 3) return "the cut run exited with " + std::to_string(first.code) + "\n" + first.text;
    const TownRun again = Play(folder.path, "again", later, "wait 10\n");
    if (again.code != 0) return "its restart exited with " + std::to_string(again.code) + "\n" + again.text;
    state = ReadState(folder.path, CommitKind, 1);
    return std::string();
  };
  // All as before: a crash just before the press. All as after: a crash once it has been handled,
  // whose commit names its files (a crash-in-commit point past them lets it through).
  State old, now;
  std::string reference;
  ASSERT_EQ(cutAndRestart("before", before + "crash\n", old, nullptr), "");
  ASSERT_EQ(cutAndRestart("after", before + "crash-in-commit 999\n" + press + "crash\n", now, &reference), "");
  const int files = CommitFiles(reference);
  ASSERT_GE(files, 3) << "the press commits several files\n" << reference;
  ASSERT_NE(Differences(old, now), "") << "the press changes the records";

  std::mt19937 random = SeededBy(std::string(c.script) + " commit");
  const int between = std::uniform_int_distribution<int>(2, files - 1)(random);
  const std::vector<int> points = {0, 1, between, files, files + 1};
  RecordProperty("commit_points", std::to_string(files) + " files; points 0, 1, " + std::to_string(between) + ", " +
                                      std::to_string(files) + ", " + std::to_string(files + 1));
  std::mutex failuresLock;
  std::vector<std::string> failures;
  std::vector<std::function<void()>> jobs;
  for (std::size_t i = 0; i < points.size(); ++i)
    if (part.Plays(i)) jobs.push_back([&, point = points[i]] {
      auto fail = [&](const std::string& why) {
        std::lock_guard lock(failuresLock);
        failures.push_back("killed at point " + std::to_string(point) + " of 0 to " + std::to_string(files + 1) + ": " + why);
      };
      State got;
      std::string text;
      const std::string cut = before + "crash-in-commit " + std::to_string(point) + "\n" + press + "wait 1\n";
      if (const std::string why = cutAndRestart(std::to_string(point), cut, got, &text); !why.empty()) return fail(why);
      if (text.find("crash in a commit of " + std::to_string(files) + " file(s)") == std::string::npos)
        return fail("the run did not end in the press's commit\n" + text);
      if (const std::string diff = Differences(point == 0 ? old : now, got); !diff.empty())
        fail(std::string("the records are not all ") + (point == 0 ? "as before" : "as after") + " the press:\n" + diff);
    });
  RunSideBySide(std::move(jobs));
  for (const std::string& f : failures) ADD_FAILURE() << c.script << ", " << f;
}

INSTANTIATE_TEST_SUITE_P(Presses, CommitKillTest,
                         testing::ValuesIn(InParts<CommitCut>(
                             {{CommitCut{"stations", "sample", "UI_CookwareUpgradePanel/Panel/Btn_Upgrade"}, 2},
                              {CommitCut{"shop_furniture_pieces", "draws", "Btn_PurchaseHousing"}, 2},
                              {CommitCut{"shop_furnituredraw", "draws", "Btn_TenDraw"}, 2}})),
                         [](const testing::TestParamInfo<Part<CommitCut>>& info) {
                           return PartName(info.param.of.script, info.param);
                         });

}  // namespace

// --- kills inside a grant's delay ------------------------------------------------------------

namespace {

// A moment inside one of the delays a grant road plays behind an effect, in the uninterrupted
// run: the 0.55 s between an advert's reward ("fb_ad", sent at the reward) and its completion, and
// a delivery's box pause and flight after its confirm (its furniture's use is logged there).
struct Delay {
  std::string what;
  double at = 0;  // the cut, in seconds of the run
  int line = 0;   // the script's line playing then
};

// The script's line playing at a moment of the run (its last line begun by then).
int LineAt(const std::string& text, double at) {
  int line = 0;
  for (const Stamped& s : Find(text, "note      script line ")) {
    if (s.at > at) break;
    line = std::atoi(s.what.c_str() + std::string("note      script line ").size());
  }
  return line;
}

std::vector<Delay> Delays(const std::string& text, std::mt19937& random) {
  std::vector<Delay> delays;
  for (const Stamped& s : Find(text, "analytics fb_ad")) {
    const double at = Between(random, s.at + 0.02, s.at + 0.5);
    delays.push_back({"inside the advert's 0.55 s from " + Seconds(s.at) + "s", at, LineAt(text, at)});
  }
  for (const Stamped& s : Find(text, "cause Use_Delivery)")) {
    const double at = Between(random, s.at + 0.05, s.at + 1.0);
    delays.push_back({"inside the delivery's flight from " + Seconds(s.at) + "s", at, LineAt(text, at)});
  }
  return delays;
}

// An offer the advert's reward opens marks its package offered whether the completion ran or not.
State OffersAsNone(State state) {
  for (auto& [key, text] : state.records)
    if (key.ends_with(" ShopPackage"))
      for (std::size_t at; (at = text.find(R"("State":1)")) != std::string::npos;) text.replace(at, 9, R"("State":0)");
  return state;
}

class DelayRestartTest : public testing::TestWithParam<PlayThrough> {};

// A kill inside the delay comes after the grant's right was spent (the advert counted, the
// delivery reported): the start after it makes the grant, once, and ends as the run that played
// the step out did.
TEST_P(DelayRestartTest, AKillInsideAGrantsDelayEndsAsTheStepPlayedOut) {
  const PlayThrough& p = GetParam();
  const std::string scriptPath = std::string(TOWN_SOURCE_DIR) + "/content/scripts/" + p.script + ".txt";
  const std::string script = ReadFile(scriptPath);
  ASSERT_FALSE(script.empty()) << scriptPath;
  std::string arguments = p.arguments;
  if (arguments.find("--clock") == std::string::npos) arguments += std::string(" ") + kClock;
  const std::string later = LaterStart(arguments);
  const std::string next = "wait 10\n";
  std::mt19937 random = SeededBy(std::string("delay ") + p.script);

  Folder whole(std::string(p.script) + "-delay-whole");
  const TownRun reference = Play(whole.path, "whole", arguments, script);
  ASSERT_EQ(reference.code, 0) << reference.text;
  const std::vector<Delay> delays = Thinned(Delays(reference.text, random));
  ASSERT_FALSE(delays.empty()) << "the play-through plays a grant behind a delay\n" << reference.text;
  std::string cuts;
  for (const Delay& d : delays) cuts += " " + Seconds(d.at);
  RecordProperty("cuts_at", cuts);

  std::mutex failuresLock;
  std::vector<std::string> failures;
  std::vector<std::function<void()>> jobs;
  for (std::size_t i = 0; i < delays.size(); ++i)
    jobs.push_back([&, i] {
      const Delay& d = delays[i];
      auto fail = [&](const std::string& why) {
        std::lock_guard lock(failuresLock);
        failures.push_back(d.what + " (cut at " + Seconds(d.at) + "s, line " + std::to_string(d.line) + "): " + why);
      };
      // Uninterrupted: the steps up to the delay's line played out, a while longer, a later start.
      Folder on(std::string(p.script) + "-delay-on-" + std::to_string(i));
      const TownRun played = Play(on.path, "cut", arguments, ScriptUpTo(script, d.line) + next);
      if (played.code != 0)
        return fail("the uninterrupted run exited with " + std::to_string(played.code) + "\n" + played.text);
      const TownRun playedAgain = Play(on.path, "again", later, next);
      if (playedAgain.code != 0) return fail("its later start exited with " + std::to_string(playedAgain.code));
      const State want = ReadState(on.path, PurchaseKind, 0);

      Folder folder(std::string(p.script) + "-delay-cut-" + std::to_string(i));
      const TownRun first = Play(folder.path, "cut", arguments + " --crash-at " + Seconds(d.at), script);
      if (first.code != 3) return fail("the cut run exited with " + std::to_string(first.code) + "\n" + first.text);
      const TownRun again = Play(folder.path, "again", later, next);
      if (again.code != 0) return fail("the restart exited with " + std::to_string(again.code) + "\n" + again.text);
      if (const std::string diff =
              Differences(OffersAsNone(want), OffersAsNone(ReadState(folder.path, PurchaseKind, 1)));
          !diff.empty())
        fail("the state differs:\n" + diff + again.text);
    });
  RunSideBySide(std::move(jobs));
  for (const std::string& f : failures) ADD_FAILURE() << p.script << ", " << f;
}

// The opening lesson killed after its shop draw, then killed again in the start after it, just
// after that start's check reset the lesson for its replay (its lines saved open, no step's restore
// run): the lesson ends with one draw, as the uncut run.
TEST(LessonReplayRestartTest, TheOpeningLessonKilledAfterItsDrawAndAgainAfterTheReplaysResetEndsAsTheUncutOne) {
  const std::string script = ReadFile(std::string(TOWN_SOURCE_DIR) + "/content/scripts/follow_opening.txt");
  ASSERT_FALSE(script.empty());
  const std::string first = std::string(kClock) + " --follow-guides";
  Folder whole("opening-twice-whole");
  const TownRun reference = Play(whole.path, "whole", first, script);
  ASSERT_EQ(reference.code, 0) << reference.text;
  const std::vector<Stamped> draws = Find(reference.text, "(furniture_gacha draw5)");
  ASSERT_FALSE(draws.empty()) << reference.text;

  Folder cut("opening-twice-cut");
  const TownRun killed = Play(cut.path, "cut", first + " --crash-at " + Seconds(draws.front().at + 1), script);
  ASSERT_EQ(killed.code, 3) << killed.text;
  // Where the start after it resets the lesson: found on a copy of the folder.
  Folder probe("opening-twice-probe");
  fs::copy(cut.path, probe.path, fs::copy_options::recursive);
  const TownRun probed = Play(probe.path, "probe", "--follow-guides", "wait 10\n");
  const std::vector<Stamped> reset = Find(probed.text, "tutorial: StartTutorial 03 reset");
  ASSERT_FALSE(reset.empty()) << probed.text;
  const TownRun again =
      Play(cut.path, "again", "--follow-guides --crash-at " + Seconds(reset.front().at + 0.03), script);
  ASSERT_EQ(again.code, 3) << again.text;
  const TownRun last = Play(cut.path, "last", "--follow-guides", script);
  ASSERT_EQ(last.code, 0) << last.text;
  EXPECT_FALSE(LessonEnd(last.text).empty()) << last.text;
  EXPECT_EQ(Differences(ReadState(whole.path, LessonKind, 0), ReadState(cut.path, LessonKind, 2)), "") << last.text;
}

INSTANTIATE_TEST_SUITE_P(GrantRoads, DelayRestartTest,
                         testing::Values(PlayThrough{"shop_currency", "--account currency"},
                                         PlayThrough{"delivery", "--account delivery"},
                                         PlayThrough{"shop_costume", "--account draws"},
                                         PlayThrough{"shop_furnituredraw", "--account draws"},
                                         PlayThrough{"shop_specialsale", "--account currency"},
                                         PlayThrough{"shop_roullet", "--account currency"},
                                         PlayThrough{"levelup", "--account levelup"},
                                         PlayThrough{"mailbox", "--account sample"},
                                         PlayThrough{"goldad", "--account sample"},
                                         PlayThrough{"tokenevent", "--account sample"},
                                         PlayThrough{"campfire_skip", "--account housing"},
                                         PlayThrough{"autoad", "--account sample"},
                                         PlayThrough{"balloon", "--account sample"},
                                         PlayThrough{"cafe_energy", "--account cafeempty"},
                                         PlayThrough{"housing_resident", "--account housing"},
                                         PlayThrough{"housing_tools", "--account decorator"},
                                         PlayThrough{"remodel", "--account remodel"},
                                         PlayThrough{"resident_care", "--account decorator"}),
                         [](const testing::TestParamInfo<PlayThrough>& info) { return std::string(info.param.script); });

}  // namespace
