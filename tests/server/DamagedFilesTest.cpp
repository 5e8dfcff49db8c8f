// Damaged or hostile files of the data folder, read at start-up or later: the preferences, the
// table cache and its list, the record version table, the text cache and the boot settings. A
// damaged file is treated as missing (downloaded or rebuilt again), the boot goes on, and the
// player's records are never replaced by defaults nor uploaded over the server's copy.
#include "SyncFixture.h"

#include <algorithm>
#include <map>

#include "engine/io/FileSystem.h"
#include "engine/io/Preferences.h"
#include "engine/text/Format.h"
#include "server/BootSettings.h"
#include "server/ServerTime.h"

namespace {

using engine::net::HttpRequest;
using engine::net::HttpResponse;
using testing_support::FormKeys;
using testing_support::KeysOf;
using testing_support::DumpListTest;
using testing_support::TableStepTest;
using testing_support::SavedRecords;

// ---- preferences

TEST(DamagedPreferences, AnUnreadableFileOrValueReadsAsMissingAndIsWrittenAnew) {
  struct Case {
    const char* name;
    const char* text;
    bool keepsGood;  // the readable "good" entry survives
  };
  // Damage to the file as a whole loses "good" too, while a bad entry in a readable file loses
  // only itself. 4294967297 is 2^32 + 1: cut to 32 bits it would read as 1, a plausible value, so
  // it has to be refused. 1e300 is likewise beyond what a float can hold.
  const Case cases[] = {
      {"truncated", R"({"good":{"int":7},"FirstLogin":{"in)", false},
      {"empty", "", false},
      {"not JSON", "\x01\x02 junk", false},
      {"an array", R"([{"int":1},2])", false},
      {"a number", "12", false},
      {"entries of the wrong form", R"({"good":{"int":7},"FirstLogin":"1","a":[1],"b":{"int":[1]},"c":{"float":{}},"d":{"text":{}}})", true},
      {"an int out of range", R"({"good":{"int":7},"FirstLogin":{"int":4294967297}})", true},
      {"an int as a huge double", R"({"good":{"int":7},"FirstLogin":{"int":1e12}})", true},
      {"a float out of range", R"({"good":{"int":7},"FirstLogin":{"float":1e300}})", true},
      {"a float as infinite text", R"({"good":{"int":7},"FirstLogin":{"float":"Infinity"}})", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::TempDir dir;
    // Each case has its own folder and file system, so nothing carries over from the case before.
    engine::FileSystem files;
    files.SetPersistentDataPath(dir.path());
    const std::string path = dir.path() + "/preferences.json";
    ASSERT_TRUE(files.WriteAllText(path, c.text));
    engine::Preferences prefs;
    prefs.Open(&files, path);
    EXPECT_FALSE(prefs.HasKey("FirstLogin"));
    // The default of -1 shows that the entry is missing and was not read as zero.
    EXPECT_EQ(prefs.GetInt("FirstLogin", -1), -1);
    EXPECT_EQ(prefs.GetFloat("FirstLogin", -1), -1);
    EXPECT_EQ(prefs.GetInt("good", -1), c.keepsGood ? 7 : -1);
    // The next change writes a readable file.
    prefs.SetString("player_id", "42");
    // Opened on the same path while the first object is still alive and without an explicit save,
    // so the change must already have been written by SetString. The readable old entry must come
    // through that rewrite as well.
    engine::Preferences again;
    again.Open(&files, path);
    EXPECT_EQ(again.GetString("player_id"), "42");
    EXPECT_EQ(again.GetInt("good", -1), c.keepsGood ? 7 : -1);
  }
}

// ---- the table cache

class DamagedTableCacheTest : public TableStepTest {
 protected:
  void SetUp() override {
    TableStepTest::SetUp();
    // Each start then speaks for itself: a line found by LogContains comes from the latest start
    // and not from an earlier case.
    clearLogEachStart = true;
  }
  // Gathers the table keys of the detail requests in the order sent and keeps repeats, so
  // comparing with a one-key list also proves that the table was asked for once.
  std::vector<std::string> DetailKeys() const {
    std::vector<std::string> keys;
    for (const auto& r : recorder->To("model/detail"))
      for (const auto& k : FormKeys(r)) keys.push_back(k);
    return keys;
  }
  std::string ListFile() { return data().ModelPath + "/Json_ModelList.json"; }
  std::string TableFile(const std::string& key) { return data().ModelPath + "/Json_Model_" + key + ".json"; }
};

TEST_F(DamagedTableCacheTest, ADamagedTableFileIsDownloadedAgainAtTheNextStart) {
  // The last three are valid JSON that does not fit a table, so parsing alone is not enough to
  // accept a cached file.
  const std::pair<const char*, const char*> cases[] = {
      {"truncated", R"([{"Index":1,"CodeName":"Gri)"},
      {"empty", ""},
      {"not JSON", "not a table"},
      {"an object", R"({"Index":1})"},
      {"rows that are no objects", "[1,2,3]"},
      {"a member of the wrong form", R"([{"Index":"one"}])"},
  };
  Start();
  ASSERT_TRUE(AllBound());
  // Kept from the first start, whose files are whole, to compare with what each repair writes.
  const std::string good = *files().ReadAllText(TableFile("Cookware"));
  for (const auto& [name, text] : cases) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(files().WriteAllText(TableFile("Cookware"), text));
    // The list file is untouched and still carries the right checksum for Cookware, so it is the
    // failed read of the table itself that must trigger the download, and of this table alone.
    Start();
    EXPECT_TRUE(LogContains("[Model] Unreadable Cache : Cookware"));
    EXPECT_EQ(DetailKeys(), (std::vector<std::string>{"Cookware"}));
    EXPECT_TRUE(AllBound()) << "the boot's table wait ends";
    EXPECT_EQ(*files().ReadAllText(TableFile("Cookware")), good);
    EXPECT_FALSE(data().Model_CookwareList.empty());
  }
}

TEST_F(DamagedTableCacheTest, AServerTableThatNeverReadsIsAskedForAFewTimesOnly) {
  Start();
  ASSERT_TRUE(files().WriteAllText(TableFile("Cookware"), "junk"));
  // With the cache and the server's copy both unreadable, no source is left that can bind the
  // table.
  WriteServerTable("Cookware", R"([{"Index":"one"}])");
  Start();
  // The changed table's own download, then three asks for a readable copy.
  EXPECT_EQ(recorder->To("model/detail").size(), 4u);
  EXPECT_TRUE(LogContains("[Model] Download Limit : Cookware"));
  // The table stays incomplete, so the boot's table wait cannot take it for loaded.
  EXPECT_FALSE(data().CompleteModel_CookwareList);
  EXPECT_EQ(*files().ReadAllText(TableFile("Cookware")), "junk") << "no unreadable download is written";
}

TEST_F(DamagedTableCacheTest, ADamagedListDownloadsTheTablesItCannotVouchFor) {
  struct Case {
    const char* name;
    const char* text;
    bool all;  // every table is downloaded again; otherwise only Cookware
  };
  // A null text marks the case whose list is built in the loop from the real one.
  const Case cases[] = {
      {"truncated", R"([{"key":"Cookware","checks)", true},
      {"empty", "", true},
      {"not JSON", "]]", true},
      {"an object", R"({"key":"Cookware"})", true},
      {"entries that are no objects", R"([1,"two",null])", true},
      {"a key twice", nullptr, false},
  };
  Start();
  ASSERT_TRUE(AllBound());
  // Copied because every later start works on the shared list again.
  const std::vector<ModelList> kept = OxtelService::ModelLists;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string text;
    if (c.text) {
      text = c.text;
    } else {
      // The same key twice, the kept checksum first: which copy the file holds is unknown.
      std::vector<ModelList> twice = kept;
      for (const auto& m : kept)
        if (m.key == "Cookware") {
          // The first copy still has the right checksum and only the second is off by one. A
          // reader that trusted the first would download nothing, so the expected download shows
          // that a doubled key is not trusted at all.
          ModelList stale = m;
          stale.checksum += 1;
          twice.push_back(stale);
        }
      text = engine::json::ToJson(twice);
    }
    ASSERT_TRUE(files().WriteAllText(ListFile(), text));
    Start();
    const auto keys = DetailKeys();
    if (c.all) EXPECT_EQ(keys.size(), ModelCatalog::Tables().size());
    else EXPECT_EQ(keys, (std::vector<std::string>{"Cookware"}));
    EXPECT_TRUE(AllBound());
    // The list is written anew, readable and with each key once.
    std::vector<ModelList> rewritten;
    ASSERT_TRUE(engine::json::FromJson(*files().ReadAllText(ListFile()), rewritten));
    // The doubled list held one entry more than this, so the rewrite must have dropped the extra
    // copy.
    EXPECT_EQ(rewritten.size(), kept.size());
  }
}

// ---- the record version table

class DamagedVersionTableTest : public DumpListTest {
 protected:
  std::vector<std::string> LoadKeys() const {
    std::vector<std::string> keys;
    for (const auto& r : mem->RequestsTo("data/dump/load"))
      for (const auto& k : FormKeys(r)) keys.push_back(k);
    return keys;
  }
};

TEST_F(DamagedVersionTableTest, ADamagedEntryOrFileTakesTheServersCopyAndNeverUploadsOverIt) {
  struct Case {
    const char* name;
    const char* playerEntry;  // the stored entry of "Player"; none: left out
    const char* wholeFile;    // replaces the whole stored table when set
  };
  // Some entries are numbers and still unusable. Versions here are clock seconds, so
  // 99999999999999 lies millions of years ahead, and the largest 64-bit number leaves no room to
  // count up by one. If either were believed, the device would look newer than the server for
  // good.
  const Case cases[] = {
      {"junk text", R"("abc")", nullptr},
      {"an empty text", R"("")", nullptr},
      {"a number inside text", R"("12abc")", nullptr},
      {"negative", R"("-5")", nullptr},
      {"zero", R"("0")", nullptr},
      {"beyond any clock", R"("99999999999999")", nullptr},
      {"the largest number", R"("9223372036854775807")", nullptr},
      {"an object", R"({"v":1})", nullptr},
      {"missing", nullptr, nullptr},
      {"not JSON", nullptr, "{\"Player\":\"10"},
      {"empty file", nullptr, ""},
      {"an array", nullptr, R"(["Player","1000"])"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A device that saved every kind at about 1000; the player's rows there are older than the server's.
    files().DeleteDirectory(data().DumpPath);
    OxtelService::DumpLists.clear();
    // Saves take their version from the clock, so the device's files come out at about 1000.
    engine::Engine::Get().clock.SetUtcNow(engine::DateTime::FromUnixSeconds(1000));
    SaveEveryKind();
    // Level 5 on the device against 33 on the server shows at the end which copy won.
    data().PlayerData()->Level = 5;
    data().Save(StorableDataType::Player, false);
    // Saving marked the kinds as complete. Without this, CheckLoadDumpComplete would pass even if
    // the list step loaded nothing.
    data().ClearRecordCompletionFlags();
    std::string text;
    if (c.wholeFile) {
      text = c.wholeFile;
    } else {
      text = "{";
      // The text is put together by hand because the player's entry must go in raw: it brings its
      // own quotes or, for the object case, none.
      for (const auto& [key, version] : OxtelService::DumpLists) {
        if (key == "Player" && !c.playerEntry) continue;
        // Tests whether anything follows the opening brace, which stays right when the player's
        // entry is left out.
        if (text.size() > 1) text += ",";
        text += engine::json::Quote(key) + ":" + (key == "Player" ? c.playerEntry : engine::json::Quote(version));
      }
      text += "}";
    }
    ASSERT_TRUE(files().WriteAllText(DumpListFile(), text));
    // Forgets the requests made while preparing the device, so LoadKeys and Saves see only what
    // follows.
    mem->ClearRequests();

    // The server holds the device's rows of every kind; the player played on elsewhere.
    serverCopies.clear();
    for (const auto& key : DumpLogic::SetupDumpList())
      if (auto kind = ParseStorableDataType(ServerManager::GetKeyString(key)))
        serverCopies[key] = {1000, ServerManager::GetDumpData(*kind).data};
    // Well above the device's own file (whose version the earlier cases may have raised).
    const int64_t kServer = ReadDump("Player").version + 1'000'000;
    // The other kinds stand at 1000 on both sides, which leaves the player's rows as the one real
    // difference.
    auto listed = AllKeysAt(1000);
    listed["Player"] = kServer;
    serverCopies["Player"] = {kServer, R"([{"Index":0,"Level":33,"CurrentUID":"Google_1"}])"};
    // The server's version is above 1,000,000 and the clock stands at 2000. A save that took its
    // version from the clock alone would fall below the server's.
    engine::Engine::Get().clock.SetUtcNow(engine::DateTime::FromUnixSeconds(2000));
    List(listed);

    const auto loads = LoadKeys();
    EXPECT_NE(std::find(loads.begin(), loads.end(), "Player"), loads.end());
    EXPECT_TRUE(data().CheckLoadDumpComplete());
    EXPECT_EQ(data().PlayerData()->Level, 33);
    // The table names at least the server's version and no damaged one carries on.
    const int64_t kept = engine::text::ParseInt(OxtelService::DumpLists["Player"]).value_or(0);
    EXPECT_GE(kept, kServer);
    // The margin leaves room for counting up but not for one of the damaged large values.
    EXPECT_LT(kept, kServer + 100000);
    // The start-up compare-save does not send the player's rows back over the server's copy.
    server().CompareSave(false);
    RunFor(0.5);
    for (const auto& save : Saves()) {
      const auto keys = KeysOf(SavedRecords(save));
      EXPECT_EQ(std::find(keys.begin(), keys.end(), "Player"), keys.end());
    }
    // The next change of the player's rows saves above the server's version.
    data().Save(StorableDataType::Player, true);
    RunFor(0.5);
    ASSERT_FALSE(Saves().empty());
    const auto last = SavedRecords(Saves().back());
    ASSERT_EQ(KeysOf(last), (std::vector<std::string>{"Player"}));
    // The new version has to build on the server's one, since the clock is still far behind it.
    EXPECT_GT(last[0].version, kServer);
    EXPECT_LT(last[0].version, kServer + 100000) << "no damaged version carries on";
  }
}

TEST_F(DamagedVersionTableTest, WithoutItsEntryADumpFileNewerThanTheServersCopyIsKept) {
  engine::Engine::Get().clock.SetUtcNow(engine::DateTime::FromUnixSeconds(1000));
  SaveEveryKind();
  // Only the player's rows are saved at the later moment, so their file stands at 3000 and the
  // others at about 1000.
  engine::Engine::Get().clock.SetUtcNow(engine::DateTime::FromUnixSeconds(3000));
  data().PlayerData()->Level = 41;
  data().Save(StorableDataType::Player, false);
  ASSERT_EQ(ReadDump("Player").version, 3000);
  data().ClearRecordCompletionFlags();
  // A copy is edited and written to disk, to be read back by the list step like a table from an
  // earlier run.
  std::map<std::string, std::string> stored = OxtelService::DumpLists;
  stored.erase("Player");
  ASSERT_TRUE(files().WriteAllText(DumpListFile(), engine::json::ToJson(stored)));
  mem->ClearRequests();
  auto listed = AllKeysAt(1000);
  listed["Player"] = 1500;  // older than the device's own file
  serverCopies["Player"] = {1500, R"([{"Index":0,"Level":33}])"};
  List(listed);
  // With the entry gone, the version inside the dump file decides: 3000 against the server's 1500.
  // Nothing is loaded, the kind is not treated as new either, and level 41 stays.
  EXPECT_TRUE(LoadKeys().empty());
  EXPECT_TRUE(DumpLogic::Addkeys().empty());
  EXPECT_TRUE(data().CheckLoadDumpComplete());
  EXPECT_EQ(data().PlayerData()->Level, 41);
}

TEST_F(DamagedVersionTableTest, AKindNeitherSideHasIsCreatedHere) {
  engine::Engine::Get().clock.SetUtcNow(engine::DateTime::FromUnixSeconds(1000));
  SaveEveryKind();
  data().ClearRecordCompletionFlags();
  std::map<std::string, std::string> stored = OxtelService::DumpLists;
  // Two ways of having no usable version: an unreadable entry and no entry.
  stored["Fairy"] = "junk";
  stored.erase("Campfire");
  ASSERT_TRUE(files().WriteAllText(DumpListFile(), engine::json::ToJson(stored)));
  mem->ClearRequests();
  auto listed = AllKeysAt(1000);
  // Version 0 in the server's list means that the server has no copy, so there is nothing to
  // download for these two kinds.
  listed["Fairy"] = 0;
  listed["Campfire"] = 0;
  List(listed);
  EXPECT_TRUE(LoadKeys().empty());
  // Both kinds are queued as new and still count as complete, so the boot does not wait for a load
  // that will never come.
  EXPECT_EQ(DumpLogic::Addkeys(), (std::vector<std::string>{"Campfire", "Fairy"}));
  EXPECT_TRUE(data().CheckLoadDumpComplete());
  EXPECT_NE(OxtelService::DumpLists["Fairy"], "junk");
}

// ---- the text cache

class DamagedTextCacheTest : public testing_support::RecordTest {};

TEST_F(DamagedTextCacheTest, ACacheThatCannotBeReadOrHoldsNoTextsIsDownloadedAgain) {
  struct Case {
    const char* name;
    const char* text;
    int64_t checksum;  // read back; 0: downloaded again
  };
  // A checksum without usable texts must not be accepted: if it matched the server's, the download
  // would be skipped and the game would be left without texts. Text and checksum therefore have to
  // be readable together.
  const Case cases[] = {
      {"readable", R"({"checksum":"77","codeDict":{"Title":"Cat Town"}})", 77},
      {"truncated", R"({"checksum":"77","codeDict":{"Title":"Cat)", 0},
      {"empty", "", 0},
      {"not JSON", "Title||Cat Town", 0},
      {"an array", R"([{"checksum":"77"}])", 0},
      {"no texts", R"({"checksum":"77"})", 0},
      {"texts of the wrong form", R"({"checksum":"77","codeDict":["Title"]})", 0},
      {"a text that is an object", R"({"checksum":"77","codeDict":{"Title":{"a":1}}})", 0},
      {"a junk checksum", R"({"checksum":"7x7","codeDict":{"Title":"Cat Town"}})", 0},
      {"a checksum of the wrong form", R"({"checksum":[77],"codeDict":{"Title":"Cat Town"}})", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = OxtelService::LocaleCachePath();
    // Cuts the file name off the path to get the folder, which may not exist yet.
    files().CreateDirectory(path.substr(0, path.rfind('/')));
    ASSERT_TRUE(files().WriteAllText(path, c.text));
    // Neither 77 nor 0, so the value checked below must have been set by SetLocalLocale and is not
    // left over from the case before.
    OxtelService::clientChecksum = 5;
    OxtelService::SetLocalLocale();
    EXPECT_EQ(OxtelService::clientChecksum, c.checksum);
  }
}

// ---- the boot settings

class DamagedBootSettingsTest : public testing_support::GameTest {};

TEST_F(DamagedBootSettingsTest, AClockTimeoutThatWouldBlockOrFailIsRefused) {
  // The usable value comes first on purpose: the last check expects 1500 to outlive the seven
  // refusals. 2000000000 milliseconds would be about 23 days, and 1e40 fits no 64-bit integer. An
  // empty file is refused, although an empty path is not.
  const std::pair<const char*, bool> cases[] = {
      {R"({"ntp":{"receiveTimeoutMilliseconds":1500}})", true},
      {R"({"ntp":{"receiveTimeoutMilliseconds":0}})", false},
      {R"({"ntp":{"receiveTimeoutMilliseconds":-1}})", false},
      {R"({"ntp":{"receiveTimeoutMilliseconds":2000000000}})", false},
      {R"({"ntp":{"receiveTimeoutMilliseconds":"soon"}})", false},
      {R"({"ntp":{"receiveTimeoutMilliseconds":1e40}})", false},
      {"", false},
      {R"({"ntp":{"receiveTimeoutMilliseconds":15)", false},
  };
  const std::string path = dataDir() + "/settings.json";
  for (const auto& [text, usable] : cases) {
    SCOPED_TRACE(text);
    ASSERT_TRUE(engine::Engine::Get().files.WriteAllText(path, text));
    std::string error;
    EXPECT_EQ(BootSettings::Load(path, &error), usable) << error;
    if (!usable) {
      // A refusal has to say why, even for a file with nothing in it.
      EXPECT_FALSE(error.empty());
    }
  }
  EXPECT_EQ(ServerTime::Settings().receiveTimeoutMilliseconds, 1500) << "a refused file applies nothing";
}

}  // namespace
