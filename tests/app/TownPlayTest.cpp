// The town runner played twice on one data folder against its in-process local server, with the
// server's copy of the player record emptied between the runs: the player keeps level and name.
// A sample account is played from its records; a name that is not a plain content name is refused.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "app/ScriptRun.h"
#include "engine/json/Json.h"
#include "localserver/Store.h"
#include "server/DumpData.h"

namespace {

namespace fs = std::filesystem;

// The two values the tests follow from run to run. FirstPlayer fills both or returns nothing, so a
// default 0 or empty name is never taken for a player's.
struct PlayerFacts {
  int64_t level = 0;
  std::string name;
};

// Nothing means the file could not be opened, while an empty file gives an empty string. Most
// callers use value_or("") so that a missing log simply matches no search.
std::optional<std::string> ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// The first player row of a record list's JSON text.
std::optional<PlayerFacts> FirstPlayer(const std::string& rows) {
  auto doc = engine::json::Document::Parse(rows);
  if (!doc) return std::nullopt;
  engine::json::In root = doc->Root();
  // An emptied record, "[]", ends here with no player, so it cannot pass for a player of level 0.
  if (!root.IsArray() || root.Size() == 0) return std::nullopt;
  PlayerFacts facts;
  if (!root.At(0).Member("Level").GetInt64(facts.level)) return std::nullopt;
  if (!root.At(0).Member("Name_Player").GetString(facts.name)) return std::nullopt;
  return facts;
}

// Each test runs the real runner as a child process and then judges what it left behind: its exit
// code, its log and the files below dataDir.
class TownPlayTest : public testing::Test {
 protected:
  // The process id keeps test processes that run side by side apart. The folder is removed but not
  // made, so a test's first run starts without data, and a later run in the same test continues on
  // what the earlier one saved.
  void SetUp() override {
    dataDir = fs::temp_directory_path() / ("town-play-twice-" + std::to_string(::getpid()));
    fs::remove_all(dataDir);
  }
  void TearDown() override {
    fs::remove_all(dataDir);
    // The log lies beside the data folder, not in it, so removing the folder does not remove it.
    fs::remove(RunLog());
  }

  // The runner's exit code; a timed run plays 5 s in the town.
  int Play(const std::string& options = "", bool timed = true) {
    // The options go into the shell command as they are, so a caller quotes its own values. The
    // log is overwritten by each run: a test that needs the first run's text must read it before
    // it plays again. Errors are sent to the same log.
    const std::string command = std::string("'") + TOWN_BINARY + "' play --local --screen-check " + (timed ? "--seconds 5 " : "") +
                                app_test::ClockFor(dataDir, options) + " " + options + " --data-dir '" + dataDir.string() +
                                "' > '" + RunLog().string() + "' 2>&1";
    const int status = std::system(command.c_str());
    // std::system gives a wait status, not the exit code itself. Anything but a normal exit
    // becomes -1, which matches neither the 0 nor the 2 the tests expect.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // The kind picks the file: "Cookware" reads Json_Dump_Cookware.json. The file holds a list of
  // records whose data is itself JSON text, and that inner text of the first record is returned. A
  // file that cannot be read or parsed records a test failure and gives an empty string.
  std::string LocalRows(const std::string& kind) {
    std::vector<DumpData> dump;
    const fs::path path = dataDir / "JsonData" / "Dump" / ("Json_Dump_" + kind + ".json");
    auto text = ReadText(path);
    EXPECT_TRUE(text && engine::json::FromJson(*text, dump)) << path;
    return dump.empty() ? std::string() : dump.front().data;
  }
  // The ending is added to the folder's own name, giving a sibling file. The shell can thus open
  // the log before the data folder exists, and a test can check that a refused run never made the
  // folder.
  fs::path RunLog() const { return dataDir.string() + ".txt"; }
  fs::path PlayerFile() const { return dataDir / "JsonData" / "Dump" / "Json_Dump_Player.json"; }
  // Returns the whole record, not just its rows, so a test can change data and write the rest back
  // untouched with WriteLocalPlayer.
  DumpData LocalPlayer() {
    std::vector<DumpData> dump;
    auto text = ReadText(PlayerFile());
    EXPECT_TRUE(text && engine::json::FromJson(*text, dump)) << PlayerFile();
    return dump.empty() ? DumpData{} : dump.front();
  }
  // Writes a list of one record, the shape LocalPlayer reads. The temporary stream closes at the
  // end of the statement, so the file is complete before the next run starts.
  void WriteLocalPlayer(const DumpData& record) {
    std::ofstream(PlayerFile(), std::ios::binary | std::ios::trunc) << engine::json::ToJson(std::vector<DumpData>{record});
  }
  // The one account of the local server's database and its player record.
  bool OpenServer(localserver::Store& store, int64_t& account) {
    if (!store.Open((dataDir / "localserver.sqlite").string())) return false;
    // The tests do not know the account's id, so ids 1 to 9 are tried and the first with a player
    // record is taken. With none found the result is false and account keeps its value.
    for (int64_t id = 1; id < 10; ++id) {
      if (store.DumpVersions(id).count("Player")) {
        account = id;
        return true;
      }
    }
    return false;
  }

  fs::path dataDir;
};

TEST_F(TownPlayTest, TheFirstStartGoesThroughTheFirstCustomisationOnce) {
  ASSERT_EQ(Play(), 0) << ReadText(RunLog()).value_or("");
  // Read now, because the second run below overwrites the log.
  const std::string first = ReadText(RunLog()).value_or("");
  for (const char* line : {"popup     Popup_FirstCustomize", "popup     Popup_FirstCustomizeConfirm", "analytics start_nick",
                           "first customisation: named the two and confirmed", "analytics start_intro", "scene     Main"})
    EXPECT_NE(first.find(line), std::string::npos) << line << "\n" << first;
  const auto named = FirstPlayer(LocalPlayer().data);
  ASSERT_TRUE(named) << LocalPlayer().data;
  EXPECT_EQ(named->name, "Biscuit");

  ASSERT_EQ(Play(), 0) << ReadText(RunLog()).value_or("");
  const std::string second = ReadText(RunLog()).value_or("");
  // The shorter name covers the confirm popup too, as Popup_FirstCustomizeConfirm begins with it.
  EXPECT_EQ(second.find("Popup_FirstCustomize"), std::string::npos) << second;
  EXPECT_NE(second.find("scene     Main"), std::string::npos) << second;
}

TEST_F(TownPlayTest, TwoRunsWithTheServersPlayerCopyEmptiedKeepLevelAndName) {
  ASSERT_EQ(Play(), 0) << ReadText(RunLog()).value_or("");

  // The player made progress on this device (the record is as the game wrote it otherwise).
  DumpData local = LocalPlayer();
  std::string rows = local.data;
  // The opening quote keeps a longer key that merely ends in Level from matching.
  const auto level = rows.find("\"Level\":");
  ASSERT_NE(level, std::string::npos);
  // Replaces from the key up to the next comma, which stays: "Level":1, becomes "Level":7, and the
  // rest of the row is unchanged.
  rows.replace(level, rows.find(',', level) - level, "\"Level\":7");
  // Searched only after the level was replaced, since that edit may shift the positions behind it.
  const auto name = rows.find("\"Name_Player\":");
  ASSERT_NE(name, std::string::npos);
  rows.replace(name, rows.find(',', name) - name, "\"Name_Player\":\"Mia\"");
  local.data = rows;
  WriteLocalPlayer(local);
  {
    // The block ends this store's life before the next run starts its own server on the same
    // database file.
    localserver::Store store;
    int64_t account = 0;
    ASSERT_TRUE(OpenServer(store, account));
    // The server's copy is emptied, under a newer version, so the next start downloads it.
    const int64_t version = store.DumpVersions(account).at("Player");
    // A stored version of 5, for example, is replaced by 1005, with the 5 just read passed along.
    ASSERT_TRUE(store.SaveDumps(account, {localserver::DumpRecord{"Player", version + 1000, "[]"}}, version));
  }

  ASSERT_EQ(Play(), 0) << ReadText(RunLog()).value_or("");
  const auto kept = FirstPlayer(LocalPlayer().data);
  ASSERT_TRUE(kept) << LocalPlayer().data;
  // Level 7 and the name Mia were written to the local file only, and the server held an empty
  // list, so these values can only have survived on the device.
  EXPECT_EQ(kept->level, 7);
  EXPECT_EQ(kept->name, "Mia");
  // The quit upload gave the server the player back.
  localserver::Store store;
  // Looked up afresh, as the first store and its account id ended with their block.
  int64_t account = 0;
  ASSERT_TRUE(OpenServer(store, account));
  const auto stored = store.LoadDumps(account, {"Player"});
  ASSERT_EQ(stored.size(), 1u);
  const auto back = FirstPlayer(stored[0].data);
  ASSERT_TRUE(back) << stored[0].data;
  EXPECT_EQ(back->level, 7);
  EXPECT_EQ(back->name, "Mia");
}

TEST_F(TownPlayTest, AScriptStepThatCannotRunEndsTheScriptAndTheQuitRoadStillSaves) {
  const fs::path script = dataDir.string() + "-script.txt";
  std::ofstream(script) << "# two steps\nwait 1\npress Popup_Nowhere/Btn_Close\nwait 100\n";
  // The run is not timed, so no --seconds option is passed beside the script.
  const int code = Play("--script '" + script.string() + "'", false);
  // Removed before the checks, so the script does not stay behind whatever they find; TearDown
  // does not know this file.
  fs::remove(script);
  const std::string log = ReadText(RunLog()).value_or("");
  EXPECT_EQ(code, 2) << log;
  EXPECT_NE(log.find("script line 2: wait 1"), std::string::npos) << log;
  EXPECT_NE(log.find("script line 3: \"Popup_Nowhere/Btn_Close\" cannot be pressed"), std::string::npos) << log;
  EXPECT_EQ(log.find("script line 4"), std::string::npos) << log;
  EXPECT_NE(log.find("the quit upload was accepted"), std::string::npos) << log;
  EXPECT_TRUE(fs::exists(PlayerFile()));
}

TEST_F(TownPlayTest, AFailedExpectationEndsTheScriptNamingWhatWasExpectedAndTheQuitRoadStillSaves) {
  const fs::path script = dataDir.string() + "-script.txt";
  std::ofstream(script) << "expect Canvas - Main/UI_Shop\nexpect-not Popup_Shop\nexpect-popup Shop\nwait 100\n";
  const int code = Play("--script '" + script.string() + "'", false);
  fs::remove(script);
  const std::string log = ReadText(RunLog()).value_or("");
  EXPECT_EQ(code, 2) << log;
  EXPECT_NE(log.find("script line 3: expected the popup \"Shop\" open: no popup is open"), std::string::npos) << log;
  EXPECT_EQ(log.find("script line 4"), std::string::npos) << log;
  EXPECT_NE(log.find("the quit upload was accepted"), std::string::npos) << log;
  EXPECT_TRUE(fs::exists(PlayerFile()));
}

TEST_F(TownPlayTest, AScriptThatIsNoScriptEndsBeforeTheGameBoots) {
  const fs::path script = dataDir.string() + "-script.txt";
  struct Case {
    std::string text;  // empty: the script is a folder
    std::string message;
  };
  // Several cases put a valid step or a comment first, which shows that the message names the
  // faulty line and that the script is refused before its good steps run. The long line has 5006
  // characters, "press " and 5000 more, over the limit of 4096.
  const Case cases[] = {
      {"wait 1\nwaitt 2\n", "script line 2: unknown step \"waitt\""},
      {"wait 1\ntap 1 y\n", "script line 2: tap takes a world point X Y"},
      {"wait 1e999\n", "script line 1: wait takes one number of seconds"},
      {"wait 86401\n", "script line 1: wait takes one number of seconds"},
      {"# long\npress " + std::string(5000, 'x') + "\n", "script line 2: longer than 4096 characters"},
      {"", "is a folder"},
  };
  for (const Case& c : cases) {
    // The cases share one path, and the folder case could not make its folder while the previous
    // case's file lay there.
    fs::remove_all(script);
    if (c.text.empty()) fs::create_directories(script);
    else std::ofstream(script) << c.text;
    EXPECT_EQ(Play("--script '" + script.string() + "'", false), 2) << c.message;
    const std::string log = ReadText(RunLog()).value_or("");
    EXPECT_NE(log.find(c.message), std::string::npos) << log;
    EXPECT_EQ(log.find("playing against"), std::string::npos) << "nothing booted\n" << log;
    EXPECT_FALSE(fs::exists(dataDir)) << "nothing was written";
  }
  // With the last case's folder gone the path names nothing, which must give a different message
  // from a folder.
  fs::remove_all(script);
  EXPECT_EQ(Play("--script '" + script.string() + "'", false), 2);
  EXPECT_NE(ReadText(RunLog()).value_or("").find("cannot be read"), std::string::npos);
}

TEST_F(TownPlayTest, TheSampleAccountIsPlayedWithItsLevelAndThreeOpenStations) {
  ASSERT_EQ(Play("--account sample"), 0) << ReadText(RunLog()).value_or("");
  const auto player = FirstPlayer(LocalPlayer().data);
  ASSERT_TRUE(player) << LocalPlayer().data;
  EXPECT_EQ(player->level, 5);
  EXPECT_EQ(player->name, "Sample");
  const std::string stations = LocalRows("Cookware");
  std::size_t found = 0;
  // Going on from at + 1 steps past the match just counted; starting at the same position again
  // would find it forever.
  for (std::size_t at = stations.find("\"IsFound\":true"); at != std::string::npos;
       at = stations.find("\"IsFound\":true", at + 1))
    ++found;
  EXPECT_EQ(found, 3u) << stations;
  EXPECT_EQ(LocalRows("Tutorial").find("\"Clear\":false"), std::string::npos);
}

TEST_F(TownPlayTest, TheSampleTownServesGuestsAndReportsEachMinute) {
  // 150 seconds hold two full minutes, at 60 and 120; a third report would need 180. The false
  // keeps Play from adding its own --seconds 5.
  ASSERT_EQ(Play("--account sample --seconds 150", false), 0) << ReadText(RunLog()).value_or("");
  const std::string log = ReadText(RunLog()).value_or("");
  EXPECT_NE(log.find("log/client -> 200 (item_earn Coin, cause SellFood)"), std::string::npos) << log;
  EXPECT_NE(log.find("town      minute 1: "), std::string::npos) << log;
  EXPECT_NE(log.find("town      minute 2: "), std::string::npos) << log;
  EXPECT_EQ(log.find("town      minute 3: "), std::string::npos) << log;
  const auto totals = log.find("town totals: ");
  ASSERT_NE(totals, std::string::npos) << log;
  // Guests came and were served.
  int arrived = 0, served = 0;
  // The result is the count of numbers read, so 2 means both were there and the wording between
  // them matched.
  ASSERT_EQ(std::sscanf(log.c_str() + totals, "town totals: %d guests arrived, %d served", &arrived, &served), 2);
  EXPECT_GT(arrived, 0) << log.substr(totals, 120);
  EXPECT_GT(served, 0) << log.substr(totals, 120);
  EXPECT_NE(log.find("wallet: coins 0 -> "), std::string::npos) << log;
}

TEST_F(TownPlayTest, TheSampleScriptOpensAndClosesTheCustomisationPopup) {
  // The sample script, then a look at what is left on screen.
  const std::string sample = ReadText(fs::path(TOWN_SOURCE_DIR) / "content/scripts/customize.txt").value_or("");
  ASSERT_FALSE(sample.empty());
  const fs::path script = dataDir.string() + "-script.txt";
  // The added dump is the script's last step, so the last dump in the log shows the screen after
  // the sample has finished.
  std::ofstream(script) << sample << "dump\n";
  const int code = Play("--account sample --script '" + script.string() + "'", false);
  fs::remove(script);
  const std::string log = ReadText(RunLog()).value_or("");
  ASSERT_EQ(code, 0) << log;
  EXPECT_NE(log.find("popup     Popup_Customize"), std::string::npos) << log;
  const auto lastDump = log.rfind(": dump");
  ASSERT_NE(lastDump, std::string::npos);
  const auto firstDump = log.find(": dump");
  // The name followed by " [" is how a dump lists an object; the line that reports a popup's
  // opening has no bracket and does not match.
  EXPECT_NE(log.find("Popup_Customize [", firstDump), std::string::npos) << "open at the first look";
  EXPECT_EQ(log.find("Popup_Customize [", lastDump), std::string::npos) << "closed at the last";
  // The level-up mission toast is see-through while the popup is open, and only then.
  const std::string toast = "UI_LevelUpMissionMessage [CanvasGroup, UI_LevelUpMissionMessage]";
  // Cuts out the first dump alone. firstDump points behind its own "script line" heading, so the
  // next such heading begins the following step.
  const std::string open = log.substr(firstDump, log.find("script line", firstDump + 1) - firstDump);
  EXPECT_NE(open.find(toast + " alpha=0\n"), std::string::npos) << open;
  // The line break directly after the bracket matches only when no alpha value follows, so the
  // toast is fully visible again.
  EXPECT_NE(log.find(toast + "\n", lastDump), std::string::npos) << log.substr(lastDump);
}

TEST_F(TownPlayTest, TheShopScriptWalksThroughTabsAndTheShopOpenedAgainStartsOnFurniture) {
  const std::string sample = ReadText(fs::path(TOWN_SOURCE_DIR) / "content/scripts/shop.txt").value_or("");
  ASSERT_FALSE(sample.empty());
  const fs::path script = dataDir.string() + "-shop.txt";
  std::ofstream(script) << sample << "dump\n";
  const int code = Play("--account sample --script '" + script.string() + "'", false);
  fs::remove(script);
  const std::string log = ReadText(RunLog()).value_or("");
  // Exit 0: every expect step held, those of the second opening too.
  ASSERT_EQ(code, 0) << log;
  const auto opened = log.find("popup     Popup_Shop");
  ASSERT_NE(opened, std::string::npos) << log;
  EXPECT_NE(log.find("popup     Popup_Shop", opened + 1), std::string::npos) << "opened twice\n" << log;
  const auto firstDump = log.find(": dump");
  const auto secondDump = log.find(": dump", firstDump + 1);
  const auto lastDump = log.rfind(": dump");
  ASSERT_NE(secondDump, std::string::npos);
  // The appended dump must be a third one, otherwise the sample took fewer than two looks and the
  // slices below would compare the wrong screens.
  ASSERT_NE(lastDump, secondDump);
  // The default tab's panel at the first look, the station-skin tab's at the second.
  const std::string first = log.substr(firstDump, secondDump - firstDump);
  const std::string second = log.substr(secondDump, lastDump - secondDump);
  EXPECT_NE(first.find("ShopFurnitureSetPanel ["), std::string::npos) << first;
  EXPECT_NE(second.find("ShopCookwareSkinPanel ["), std::string::npos) << second;
  EXPECT_EQ(log.find("Popup_Shop [", lastDump), std::string::npos) << "closed at the last look";
}

TEST_F(TownPlayTest, AnAccountNameThatIsNoPlainNameOrHasNoFileIsRefused) {
  // A path that leaves the folder, a plain name without a file, and an empty name. The empty one
  // must stay last, as the log read after the loop is that of the last run.
  for (const char* name : {"../settings", "no_such_sample", ""}) {
    // The quotes pass the empty name on as an argument of its own instead of letting the shell
    // drop it.
    EXPECT_NE(Play(std::string("--account '") + name + "'"), 0) << name;
    EXPECT_FALSE(fs::exists(PlayerFile())) << name;
  }
  EXPECT_NE(ReadText(RunLog()).value_or("").find("the account name \"\" is not a plain name"), std::string::npos)
      << ReadText(RunLog()).value_or("");
}

}  // namespace
