// The town cut off anywhere: a lesson or a purchase ended by a quit or by a crash at one of its
// steps, then started again on the same data folder, ends as the uninterrupted run did. Nothing is
// granted twice and nothing is lost, on the device and on the local server.
//
// A lesson is played once with --follow-guides; the runner's report stamps each "StartTutorial_"
// milestone with its simulated time, and every milestone and every point midway to the next is a
// cut. The runs repeat alike: one clock (--clock on the first run, the folder's clock after), the
// frames at a fixed step, seeded random. The cuts of one case run in a few processes side by side.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>
#include <sys/wait.h>

#include <boost/json.hpp>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/ScriptRun.h"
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

// What the town at work earned by itself (guests' payments and what their sales drop, tips), by
// currency code: the local server's record of the device's earnings says it. A cut run plays the
// town longer than the uninterrupted one, so its wallet is compared without these.
using Earned = std::map<std::string, long long>;

// The currencies' codes by their wallet row.
const std::map<long long, std::string>& WalletCodes() {
  static const std::map<long long, std::string> codes = [] {
    std::map<long long, std::string> out;
    boost::system::error_code ec;
    json::value rows = json::parse(ReadFile(std::string(TOWN_SOURCE_DIR) + "/content/tables/PlayerInventory.json"), ec);
    if (!ec && rows.is_array())
      for (const json::value& row : rows.as_array())
        if (row.is_object() && row.as_object().if_contains("Index") && row.as_object().if_contains("CodeName"))
          out[row.at("Index").to_number<long long>()] = std::string(row.at("CodeName").as_string());
    return out;
  }();
  return codes;
}

// Dates become one mark: a restart's boot moves the clock, so times stamped after it move with it.
// The player's running totals of the town at work, its play time, the merge energy that refills
// with time and the day's first start and notice board (a restart is a later start) are left out; so are the coins (guests pay as long as the town runs, with fractions) and
// the other currencies' town earnings.
void Normalize(json::value& value, const std::string& key, const Earned& earned) {
  if (value.is_string()) {
    if (IsDate(value.as_string())) value = "<date>";
    return;
  }
  if (value.is_array()) {
    json::array& rows = value.as_array();
    if (key == "PlayerInventory")
      rows.erase(std::remove_if(rows.begin(), rows.end(),
                                [](const json::value& r) {
                                  const json::value* index = r.is_object() ? r.as_object().if_contains("Index") : nullptr;
                                  return index && index->is_int64() && index->as_int64() == 100;
                                }),
                 rows.end());
    for (json::value& v : rows) {
      if (key == "PlayerInventory" && v.is_object() && v.as_object().if_contains("Index") &&
          v.as_object().if_contains("value") && v.at("value").is_string()) {
        const auto code = WalletCodes().find(v.at("Index").to_number<long long>());
        const auto town = code == WalletCodes().end() ? earned.end() : earned.find(code->second);
        if (town != earned.end())
          v.as_object()["value"] = std::to_string(std::atoll(v.at("value").as_string().c_str()) - town->second);
      }
      Normalize(v, key, earned);
    }
    return;
  }
  if (value.is_object()) {
    json::object& fields = value.as_object();
    if (key == "Player")
      for (const char* name : {"GetFoodTotalQty", "MergeEnergy", "DailyFirstLogin", "DailyNotice", "PlayTime"}) fields.erase(name);
    // An applicant slot's cool-down counts down with the town's clock, which a cut run plays longer.
    if (key == "ResidentSlot" && fields.if_contains("State") && fields.at("State").is_int64() && fields.at("State").as_int64() == 3)
      fields.erase("SavedTime");
    for (auto& field : fields) Normalize(field.value(), key, earned);
  }
}

// A record list as its dump holds it (plain or compressed), normalized.
std::string RecordText(const std::string& key, const std::string& data, const Earned& earned) {
  std::string text = data;
  if (Compression::IsCompressedForm(text)) text = Compression::DeCompression(text);
  boost::system::error_code ec;
  json::value value = json::parse(text, ec);
  if (ec) return "unreadable: " + data;
  Normalize(value, key, earned);
  return json::serialize(value);
}

using State = std::map<std::string, std::string>;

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

// The records of the given kinds on the device (the data folder's dumps) and on the local server
// (its dumps, diamonds, paid claims, checked store purchases and mails).
State ReadState(const fs::path& dir, const std::function<bool(const std::string&)>& kept) {
  State state;
  sqlite3* db = nullptr;
  const std::string database = (dir / "localserver.sqlite").string();
  if (sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    state["server"] = "cannot be opened";
    sqlite3_close(db);
    return state;
  }
  Earned earned;
  for (const std::string& row :
       Query(db, "SELECT value, user_data FROM audit WHERE type = 'item_earn' ORDER BY id")) {
    const std::string code = row.substr(0, row.find(" | "));
    boost::system::error_code ec;
    json::value data = json::parse(row.substr(row.find(" | ") + 3), ec);
    if (ec || !data.is_object() || !data.as_object().if_contains("cause") || !data.as_object().if_contains("change_value")) continue;
    const std::string cause(data.at("cause").as_string());
    if (cause == "SellFood" || cause == "CookwareTip")
      earned[code] += std::atoll(data.at("change_value").as_string().c_str());
  }
  for (const auto& entry : fs::directory_iterator(dir / "JsonData" / "Dump")) {
    boost::system::error_code ec;
    json::value file = json::parse(ReadFile(entry.path()), ec);
    if (ec || !file.is_array() || file.as_array().empty() || !file.as_array()[0].is_object()) continue;
    const json::object& dump = file.as_array()[0].as_object();
    const json::value* key = dump.if_contains("key");
    const json::value* data = dump.if_contains("data");
    if (!key || !data || !key->is_string() || !data->is_string()) continue;
    const std::string name(key->as_string());
    if (kept(name)) state["device " + name] = RecordText(name, std::string(data->as_string()), earned);
  }
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT key, data FROM dumps ORDER BY account_id, key", -1, &stmt, nullptr) == SQLITE_OK) {
    while (sqlite3_step(stmt) == SQLITE_ROW) {
      const std::string name(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
      const unsigned char* data = sqlite3_column_text(stmt, 1);
      if (kept(name)) state["server " + name] = RecordText(name, data ? reinterpret_cast<const char*>(data) : "", earned);
    }
  }
  sqlite3_finalize(stmt);
  auto join = [](const std::vector<std::string>& rows) {
    std::string text;
    for (const std::string& r : rows) text += r + "\n";
    return text;
  };
  state["server diamonds"] = join(Query(db, "SELECT id, diamonds FROM accounts ORDER BY id"));
  state["server claims"] = join(Query(db, "SELECT account_id, reason, claim_key, period, count FROM claims ORDER BY 1, 2, 3, 4"));
  state["server purchases"] = join(Query(db, "SELECT account_id, product, diamonds FROM purchases ORDER BY 1, 2, 3"));
  state["server mails"] = join(Query(db, "SELECT account_id, title, reward_value, claimed FROM mails ORDER BY id"));
  sqlite3_close(db);
  return state;
}

// What differs between two states, one line each ("" when they are equal).
std::string Differences(const State& want, const State& got) {
  std::string out;
  std::set<std::string> keys;
  for (const auto& [k, v] : want) keys.insert(k);
  for (const auto& [k, v] : got) keys.insert(k);
  for (const std::string& k : keys) {
    const auto w = want.find(k);
    const auto g = got.find(k);
    const std::string a = w == want.end() ? "(none)" : w->second;
    const std::string b = g == got.end() ? "(none)" : g->second;
    if (a == b) continue;
    std::size_t same = 0;
    while (same < a.size() && same < b.size() && a[same] == b[same]) ++same;
    const std::size_t from = same > 60 ? same - 60 : 0;
    out += k + ": uninterrupted ..." + a.substr(from, 200) + "\n   cut off ..." + b.substr(from, 200) + "\n";
  }
  return out;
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

// The records a lesson's end state holds: the wallet and items, furniture, sites, residents,
// stations, the lesson's records and the player.
bool LessonKind(const std::string& kind) {
  static const std::set<std::string> kinds = {"PlayerInventory", "Furniture", "PlaceFurniture", "PlacementArea", "Resident",
                                              "ResidentSlot",    "Cookware",  "Tutorial",       "TutorialLog",   "Player"};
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

// Where a lesson's run is cut: each milestone, just after it, and midway to the next (the last
// midway to the lesson's end), in seconds after the follower's wait began (the script's line
// after the starting steps).
std::vector<double> CutPoints(const std::string& text, int waitLine) {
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
      // A milestone of the starting steps: the cut midway from the follower's wait to the next.
      if (next > 0.5) points.push_back(next / 2);
      continue;
    }
    points.push_back(at + 0.05);
    if (next - at > 0.5) points.push_back((at + next) / 2);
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

class LessonRestartTest : public testing::TestWithParam<Lesson> {};

TEST_P(LessonRestartTest, ALessonCutOffAtAnyStepEndsAsTheUninterruptedOne) {
  const Lesson& lesson = GetParam();
  const std::string account = *lesson.account ? std::string("--account ") + lesson.account + " " : "";
  const std::string play = "wait " + Seconds(lesson.seconds) + "\n";
  const std::string start = lesson.start;
  const int waitLine = LineCount(start) + 1;

  Folder whole(std::string(lesson.name) + "-whole");
  const TownRun reference = Play(whole.path, "whole", account + kClock + " --follow-guides", start + play);
  ASSERT_EQ(reference.code, 0) << reference.text;
  ASSERT_FALSE(LessonEnd(reference.text).empty()) << "the lesson ends uninterrupted\n" << reference.text;
  ASSERT_GE(LineStart(reference.text, waitLine), 0) << reference.text;
  ASSERT_EQ(GuideFaults(reference.text), "") << reference.text;
  const State want = ReadState(whole.path, LessonKind);
  const std::vector<double> all = CutPoints(reference.text, waitLine);
  ASSERT_GE(all.size(), 2u) << reference.text;
  const std::vector<double> points = Thinned(all);
  RecordProperty("cuts", static_cast<int>(points.size()));

  std::mutex failuresLock;
  std::vector<std::string> failures;
  std::vector<std::function<void()>> jobs;
  for (std::size_t i = 0; i < points.size(); ++i)
    for (const char* end : {"quit", "crash"})
      jobs.push_back([&, i, end] {
        const std::string cut = std::string(end) + " at " + Seconds(points[i]) + "s";
        auto fail = [&](const std::string& why) {
          std::lock_guard lock(failuresLock);
          failures.push_back(cut + ": " + why);
        };
        Folder folder(std::string(lesson.name) + "-" + end + "-" + std::to_string(i));
        const TownRun first =
            Play(folder.path, "cut", account + kClock + " --follow-guides", start + "wait " + Seconds(points[i]) + "\n" + end + "\n");
        const int wantCode = std::string(end) == "crash" ? 3 : 0;
        if (const std::string guides = GuideFaults(first.text); !guides.empty())
          return fail("in the cut run a guide points at nothing to touch:\n" + guides + first.text);
        if (first.code != wantCode) return fail("the cut run exited with " + std::to_string(first.code) + "\n" + first.text);
        // The next start goes on from where the clock stopped, on the same account.
        const TownRun again = Play(folder.path, "again", account + "--follow-guides", play);
        if (const std::string guides = GuideFaults(again.text); !guides.empty())
          return fail("in the restart a guide points at nothing to touch:\n" + guides + again.text);
        if (again.code != 0) return fail("the restart exited with " + std::to_string(again.code) + "\n" + again.text);
        // The lesson ends in the cut run, in the restart, or at the restart's check (its lines all clear).
        if (LessonEnd(first.text + again.text).empty() && !EndedAtTheCheck(reference.text, first.text, again.text))
          return fail("the lesson never ended\n" + again.text);
        if (const std::string diff = Differences(want, ReadState(folder.path, LessonKind)); !diff.empty())
          fail("the end state differs:\n" + diff);
      });
  RunSideBySide(std::move(jobs));
  for (const std::string& f : failures) ADD_FAILURE() << lesson.name << ", " << f;
}

INSTANTIATE_TEST_SUITE_P(Lessons, LessonRestartTest,
                         testing::Values(Lesson{"opening", "", 130}, Lesson{"visit", "visitlesson", 35},
                                         Lesson{"cafe", "cafelesson", 40}, Lesson{"celebrity", "celeblesson", 55},
                                         Lesson{"land", "landlesson", 60}, Lesson{"house", "houselesson", 40},
                                         Lesson{"delivery", "delivery_lesson", 30},
                                         Lesson{"remodeling", "remodellesson", 45,
                                                "wait 8\ntap 4 6.4\nwait 1\nexpect-popup Remodeling\n"
                                                "press Popup_Remodeling/Container/RemodelingPanel/Btn_Remodeling\nwait 1\n"
                                                "expect-popup Remodeling_Confirm\n"
                                                "press Popup_Remodeling_Confirm/Container/DefaultPanel/Btn_Confirm\n"}),
                         [](const testing::TestParamInfo<Lesson>& info) { return std::string(info.param.name); });

// --- purchases and claims ----------------------------------------------------------------------

// The records a purchase or a claim changes: the wallet and items, furniture, the shop's slots,
// packages and sales, the passes' rewards, the deliveries, the cafe's storage, the salesman, the
// costumes and pictures, attendance. (Mission and achievement counts move with the town at work.)
bool PurchaseKind(const std::string& kind) {
  static const std::set<std::string> kinds = {
      "PlayerInventory", "Furniture",     "ShopPackage",   "IAPSpecialPack", "S_FurnitureSlot", "S_CustomizeSlot",
      "ShopSpecialSale", "Passreward",    "Level_Pass",    "Cookware_Pass",  "Delivery",        "MergeInventory",
      "Attendance",      "EventAttend",   "SalesmanSlot",  "CustomizeSlot",  "Customize",       "Cookware_Skin",
      "ProfileImage",    "EventPackage",  "ResidentSlot",  "PlacementArea",  "Player"};
  return kinds.count(kind) > 0;
}

struct PlayThrough {
  const char* script;     // under content/scripts
  const char* arguments;  // its account (and clock)
};

void PrintTo(const PlayThrough& c, std::ostream* out) { *out << c.script << " (" << c.arguments << ")"; }

// Report lines that show a step bought or claimed something: the currencies and items it earned or
// paid (the device's logs of them, but for the guests' payments and tips), the server's grants and
// checks.
bool BuysOrClaims(const std::string& segment) {
  for (const std::string& line : Lines(segment)) {
    if ((line.find("(item_earn ") != std::string::npos || line.find("(item_use ") != std::string::npos) &&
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

class PurchaseRestartTest : public testing::TestWithParam<PlayThrough> {};

TEST_P(PurchaseRestartTest, ARunCutOffRightAfterAPurchaseOrClaimLosesNothingAndPaysOnce) {
  const PlayThrough& p = GetParam();
  const std::string scriptPath = std::string(TOWN_SOURCE_DIR) + "/content/scripts/" + p.script + ".txt";
  const std::string script = ReadFile(scriptPath);
  ASSERT_FALSE(script.empty()) << scriptPath;
  std::string arguments = p.arguments;
  if (arguments.find("--clock") == std::string::npos) arguments += std::string(" ") + kClock;
  const std::string later = LaterStart(arguments);
  const std::string next = "wait 10\n";

  Folder whole(std::string(p.script) + "-whole");
  const TownRun reference = Play(whole.path, "whole", arguments, script);
  ASSERT_EQ(reference.code, 0) << reference.text;
  const std::vector<int> lines = Thinned(BuyingLines(reference.text));
  ASSERT_FALSE(lines.empty()) << "the play-through buys or claims\n" << reference.text;
  std::string cut;
  for (const int line : lines) cut += " " + std::to_string(line);
  RecordProperty("cut_after_lines", cut);

  std::mutex failuresLock;
  std::vector<std::string> failures;
  std::vector<std::function<void()>> jobs;
  for (const int line : lines)
    jobs.push_back([&, line] {
      auto fail = [&](const std::string& why) {
        std::lock_guard lock(failuresLock);
        failures.push_back("after line " + std::to_string(line) + ": " + why);
      };
      // Uninterrupted: the steps, a while longer, the quit road and a later start.
      Folder on(std::string(p.script) + "-on-" + std::to_string(line));
      const TownRun played = Play(on.path, "cut", arguments, ScriptUpTo(script, line) + next);
      if (played.code != 0) return fail("the uninterrupted run exited with " + std::to_string(played.code) + "\n" + played.text);
      const TownRun playedAgain = Play(on.path, "again", later, next);
      if (playedAgain.code != 0) return fail("its later start exited with " + std::to_string(playedAgain.code) + "\n" + playedAgain.text);
      const State want = ReadState(on.path, PurchaseKind);
      for (const char* end : {"quit", "crash"}) {
        Folder folder(std::string(p.script) + "-" + end + "-" + std::to_string(line));
        // A crash comes once the step's replies are in: with a reply still on its way the step is
        // undone instead (sound, but not the uninterrupted run's state), and whether the reply beats
        // the crash is the machine's timing.
        const std::string settle = std::string(end) == "crash" ? "wait 1\n" : "";
        const TownRun first = Play(folder.path, "cut", arguments, ScriptUpTo(script, line) + settle + end + "\n");
        const int wantCode = std::string(end) == "crash" ? 3 : 0;
        if (first.code != wantCode)
          return fail(std::string(end) + ": the cut run exited with " + std::to_string(first.code) + "\n" + first.text);
        const TownRun again = Play(folder.path, "again", later, next);
        if (again.code != 0) return fail(std::string(end) + ": the restart exited with " + std::to_string(again.code) + "\n" + again.text);
        if (const std::string diff = Differences(want, ReadState(folder.path, PurchaseKind)); !diff.empty())
          fail(std::string(end) + ": the state differs:\n" + diff);
      }
    });
  RunSideBySide(std::move(jobs));
  for (const std::string& f : failures) ADD_FAILURE() << p.script << ", " << f;
}

INSTANTIATE_TEST_SUITE_P(PlayThroughs, PurchaseRestartTest,
                         testing::Values(PlayThrough{"shop_packages", "--account packages"},
                                         PlayThrough{"steppack", "--account steppack"},
                                         PlayThrough{"shop_currency", "--account currency"},
                                         PlayThrough{"shop_furnituredraw", "--account draws"},
                                         PlayThrough{"tokenshop", "--account sample"},
                                         PlayThrough{"cafe_inventory", "--account cafestore"},
                                         PlayThrough{"mailbox", "--account sample"},
                                         PlayThrough{"attendance", "--account returning --clock 13:00"},
                                         PlayThrough{"passes", "--account passes"},
                                         PlayThrough{"delivery", "--account delivery"},
                                         PlayThrough{"delivery_diamond", "--account delivery_diamond"},
                                         PlayThrough{"shop_costume", "--account draws"},
                                         PlayThrough{"shop_skindraw", "--account draws"},
                                         PlayThrough{"shop_house", "--account shop"},
                                         PlayThrough{"shop_specialsale", "--account currency"},
                                         PlayThrough{"shop_specialpackage", "--account shop"},
                                         PlayThrough{"salesman", "--account salesman"},
                                         PlayThrough{"station_opening", "--account sample --clock 13:00"}),
                         [](const testing::TestParamInfo<PlayThrough>& info) { return std::string(info.param.script); });

}  // namespace
