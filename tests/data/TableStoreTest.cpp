// The static-table side of the data store: folders, storing downloads into the cache, binding from
// the cache, completion flags and their log lines, and which keys may reach the file system.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "core/Managers.h"
#include "data/DataManager.h"
#include "data/ModelCatalog.h"
#include "engine/host/Engine.h"
#include "engine/io/Resources.h"
#include "engine/json/Json.h"
#include "engine/log/Debug.h"
#include "engine/net/Http.h"
#include "engine/net/MemoryTransport.h"
#include "server/OxtelService.h"
#include "server/http/HttpManager.h"
#include "support/EngineFixture.h"
#include "support/GameFixture.h"

namespace {

namespace fs = std::filesystem;

// The engine's file system is shared by the whole process. Tests use it to look at what the store
// wrote and to make a write fail.
engine::FileSystem& Files() { return engine::Engine::Get().files; }

// Serves both as the download text and as the source of the expected row count. If a file can't be
// read the result is empty text, which SaveModelData drops, so the table's flag stays false and
// the test notices.
std::string ContentTable(std::string_view key) {
  engine::Resources resources;
  resources.SetRoot(engine::DefaultContentRoot());
  return resources.LoadText("tables/" + std::string(key) + ".json").value_or("");
}

// Unparsable text and an empty array both give 0, so a count of 0 alone doesn't show that the text
// was readable.
std::size_t ArraySize(const std::string& text) {
  auto doc = engine::json::Document::Parse(text);
  return doc ? doc->Root().Size() : 0;
}

// Keeps the order in which the lines were logged, which the flag order tests depend on. Lines pile
// up until ClearLines, so tests clear them before the step they measure.
std::vector<std::string> LinesStartingWith(std::string_view prefix) {
  std::vector<std::string> out;
  for (const auto& l : engine::Debug::Lines())
    if (l.text.rfind(prefix, 0) == 0) out.push_back(l.text);
  return out;
}

// Every file below a folder with its contents.
std::map<std::string, std::string> Snapshot(const std::string& root) {
  // Comparing two such maps reveals files that were added, removed or changed. Folders are not
  // recorded, so a new empty folder would not show.
  std::map<std::string, std::string> out;
  for (const auto& e : fs::recursive_directory_iterator(root))
    if (e.is_regular_file()) out[e.path().string()] = Files().ReadAllText(e.path().string()).value_or("");
  return out;
}

// Works on its own DataManager and not on the shared one from Managers, so the flags and lists
// start fresh in each test.
class TableStoreTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    store_.SetupPath();
    // SetupPath doesn't create the model folder, so the fixture does it before any table is saved.
    ASSERT_TRUE(Files().CreateDirectory(store_.ModelPath));
  }
  void TearDown() override {
    // The server's table list is static and some tests assign it; without the reset it would carry
    // over into the next test.
    OxtelService::ResetStatics();
    EngineTest::TearDown();
  }

  std::string CacheFile(std::string_view key) const { return store_.ModelPath + "/Json_Model_" + std::string(key) + ".json"; }

  // Saves the sample tables except the skipped keys, which then have no cache file. An ASSERT that
  // fails in here leaves only this helper and not the test that called it.
  void StoreAll(const std::set<std::string>& skip = {}) {
    for (const auto& t : ModelCatalog::Tables()) {
      if (skip.count(std::string(t.key))) continue;
      ASSERT_TRUE(store_.SaveModelData(t.key, ContentTable(t.key))) << t.key;
    }
  }
  // Loads in catalogue order, so the lines about absent files come in list order and not in flag
  // order.
  void LoadAll() {
    for (const auto& t : ModelCatalog::Tables()) store_.LocalModelLoad(t.key);
  }

  DataManager store_;
};

TEST_F(TableStoreTest, SetupPathNamesTheFourFoldersAndCreatesTwo) {
  const std::string root = engine::Engine::Get().files.PersistentDataPath();
  EXPECT_EQ(store_.Path, root + "/JsonData");
  EXPECT_EQ(store_.ClientPath, root + "/JsonData/Client");
  EXPECT_EQ(store_.ModelPath, root + "/JsonData/Model");
  EXPECT_EQ(store_.DumpPath, root + "/JsonData/Dump");
  EXPECT_TRUE(Files().DirectoryExists(store_.Path));
  EXPECT_TRUE(Files().DirectoryExists(store_.ClientPath));
  EXPECT_FALSE(Files().DirectoryExists(store_.DumpPath));

  DataManager fresh;
  // SetUp had created the model folder, so the whole tree is removed first. Only then do the
  // checks show what SetupPath creates by itself.
  Files().DeleteDirectory(store_.Path);
  fresh.SetupPath();
  EXPECT_TRUE(Files().DirectoryExists(fresh.ClientPath));
  EXPECT_FALSE(Files().DirectoryExists(fresh.ModelPath));  // made by the table-list comparison
}

TEST_F(TableStoreTest, EveryCachedTableBindsAndCompletes) {
  StoreAll();
  // Saving only writes files. The flags stay false until LocalModelLoad has bound the tables.
  EXPECT_FALSE(store_.CheckLoadModelComplete());
  LoadAll();
  for (const auto& t : ModelCatalog::Tables()) {
    EXPECT_TRUE(store_.*t.flag) << t.key;
    // The expected count comes from parsing the same text separately, so rows lost on the way
    // through the cache file would show up.
    EXPECT_EQ(t.count(store_), ArraySize(ContentTable(t.key))) << t.key;
  }
  engine::Debug::ClearLines();
  EXPECT_TRUE(store_.CheckLoadModelComplete());
  EXPECT_TRUE(LinesStartingWith("[Model]").empty());
  EXPECT_TRUE(LinesStartingWith("File Not Exists Model").empty());

  // Values reach the right fields of the right lists.
  ASSERT_EQ(store_.Model_CookwareList.size(), 7u);
  EXPECT_EQ(store_.Model_CookwareList[0].CodeName, "Cookware_Cauldron");
  EXPECT_GT(store_.Model_CookwareList[0].FoodTime, 0);
  ASSERT_FALSE(store_.Model_FurnitureList.empty());
  // Furniture rows are held through shared pointers, unlike the cookware rows, so the pointer is
  // checked before it is used.
  ASSERT_NE(store_.Model_FurnitureList.front(), nullptr);
  EXPECT_FALSE(store_.Model_FurnitureList.front()->CodeName.empty());
  ASSERT_FALSE(store_.Model_EventRemodelMissionList.empty());
  EXPECT_FALSE(store_.Model_EventRemodelMissionList[0].SuccessCount.empty());
  ASSERT_FALSE(store_.Model_SpineAnimationList.empty());
  EXPECT_FALSE(store_.Model_SpineAnimationList[0].index.empty());
}

TEST_F(TableStoreTest, MissingTablesAreLoggedInFlagOrderOnEveryCheck) {
  // List order: ProfileImage (30), CharTalk (33), MergeCreateItem (41); the flags run CharTalk,
  // ProfileImage, MergeCreateItem.
  StoreAll({"ProfileImage", "CharTalk", "MergeCreateItem"});
  LoadAll();
  // These lines come from the loading itself and so put ProfileImage before CharTalk; the
  // completion check further down reports the same tables with CharTalk first.
  EXPECT_EQ(LinesStartingWith("File Not Exists Model : "),
            (std::vector<std::string>{"File Not Exists Model : ProfileImage", "File Not Exists Model : CharTalk",
                                      "File Not Exists Model : MergeCreateItem"}));
  engine::Debug::ClearLines();
  EXPECT_FALSE(store_.CheckLoadModelComplete());
  const std::vector<std::string> expected = {"[Model] False : [ CompleteModel_CharTalkList ]",
                                             "[Model] False : [ CompleteModel_ProfileImageList ]",
                                             "[Model] False : [ CompleteModel_MergeCreateItemList ]"};
  EXPECT_EQ(LinesStartingWith("[Model]"), expected);
  engine::Debug::ClearLines();
  // The check keeps no memory of what it has reported: a second call logs the same three lines
  // again.
  EXPECT_FALSE(store_.CheckLoadModelComplete());
  EXPECT_EQ(LinesStartingWith("[Model]"), expected);
}

TEST_F(TableStoreTest, MergeCreateItemsFlagComesBeforeAttendances) {
  // List order: Attendance (40), MergeCreateItem (41); the flags run the other way round.
  StoreAll({"Attendance", "MergeCreateItem"});
  LoadAll();
  engine::Debug::ClearLines();
  EXPECT_FALSE(store_.CheckLoadModelComplete());
  // Loading meets Attendance first, but the check still has to name MergeCreateItem first, so it
  // can't be walking the catalogue's list order.
  EXPECT_EQ(LinesStartingWith("[Model]"), (std::vector<std::string>{"[Model] False : [ CompleteModel_MergeCreateItemList ]",
                                                                    "[Model] False : [ CompleteModel_AttendanceList ]"}));
}

TEST_F(TableStoreTest, StoredFileDropsUnknownMembersAndWritesEveryField) {
  const std::string text =
      R"([{"Index": 7, "Bonus": 3, "CodeName": "Cookware_Mortar", "Food": "Food_Dumpling", "Clicker": 9},)"
      R"( {"Extra": {"deep": [1, 2]}, "Index": 8}])";
  ASSERT_TRUE(store_.SaveModelData("Cookware", text));
  const std::string written = Files().ReadAllText(CacheFile("Cookware")).value_or("");
  // The download is read into rows and written out again from them, so the file holds only the
  // members the row type knows. "Bonus", and "Extra" with its nested object, are gone.
  EXPECT_EQ(written.find("Bonus"), std::string::npos);
  EXPECT_EQ(written.find("Extra"), std::string::npos);

  const std::vector<std::string> fields = {"Index", "CodeName", "Food", "FoodTime", "Upgrade_Price", "Upgrade_Value",
                                           "Price", "Price_Value", "RecipeItem_01", "RecipeItem_02", "RecipeItem_03",
                                           "Open_Coin", "Clicker"};
  auto doc = engine::json::Document::Parse(written);
  ASSERT_TRUE(doc);
  engine::json::In root = doc->Root();
  ASSERT_EQ(root.Size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    // The second row came with just an Index, yet it is written with all 13 fields, in the same
    // order as the first.
    ASSERT_EQ(root.At(i).Size(), fields.size());
    for (std::size_t f = 0; f < fields.size(); ++f) EXPECT_EQ(root.At(i).KeyAt(f), fields[f]);
  }
  // Starts at -1 so that the 0 expected below has to come from the file.
  int64_t foodTime = -1;
  EXPECT_TRUE(root.At(0).Member("FoodTime").GetInt64(foodTime));
  EXPECT_EQ(foodTime, 0);  // missing in the download, written explicitly

  store_.LocalModelLoad("Cookware");
  ASSERT_EQ(store_.Model_CookwareList.size(), 2u);
  EXPECT_EQ(store_.Model_CookwareList[0].Clicker, 9);
  EXPECT_EQ(store_.Model_CookwareList[1].Index, 8);
  // A text field that the download left out comes back as empty text.
  EXPECT_TRUE(store_.Model_CookwareList[1].CodeName.empty());
  EXPECT_TRUE(store_.CompleteModel_CookwareList);
}

TEST_F(TableStoreTest, UnreadableDownloadWritesNothingAndKeepsTheOlderFile) {
  ASSERT_TRUE(store_.SaveModelData("Landmark", ContentTable("Landmark")));
  const std::string older = Files().ReadAllText(CacheFile("Landmark")).value_or("");
  ASSERT_FALSE(older.empty());
  // One bad value rejects the whole download, and no part of it is stored. The number 3000000000
  // fails because a signed 32-bit field ends at 2147483647.
  const char* cases[] = {
      "",                                   // empty text
      "not json",                           //
      R"([{"Index": 1})",                   // cut off
      "null",                               // not an array
      R"({"Index": 1})",                    //
      "[1, 2]",                             // rows that are no objects
      "[null]",                             //
      R"([{"Index": "seven"}])",            // a number field holding a word
      R"([{"Index": 1.5}])",                // not a whole number
      R"([{"Index": 3000000000}])",         // beyond 32 bits
      R"([{"CodeName": {"a": 1}}])",        // a text field holding an object
      R"([{"Index": true}])",               // a number field holding a flag
      R"([{"Index": null}])",               // a number field holding nothing
      R"([{"Index": 1}] trailing)",         // text after the array
  };
  for (const char* bad : cases) {
    SCOPED_TRACE(bad);
    // True means only that no write failed. The caller can't tell from it whether the text was
    // stored or dropped.
    EXPECT_TRUE(store_.SaveModelData("Landmark", bad));  // dropped silently, not a write failure
    EXPECT_EQ(Files().ReadAllText(CacheFile("Landmark")).value_or(""), older);
    // Resident has no cache file yet, so this covers the other half: a rejected download must not
    // create one, not even an empty one.
    EXPECT_TRUE(store_.SaveModelData("Resident", bad));
    EXPECT_FALSE(Files().Exists(CacheFile("Resident")));
  }
  store_.LocalModelLoad("Landmark");
  EXPECT_EQ(store_.Model_LandmarkList.size(), ArraySize(ContentTable("Landmark")));
}

TEST_F(TableStoreTest, UnreadableCacheFileLeavesListAndFlagAlone) {
  ASSERT_TRUE(store_.SaveModelData("Salesman", ContentTable("Salesman")));
  store_.LocalModelLoad("Salesman");
  const std::size_t rows = store_.Model_SalesmanList.size();
  ASSERT_GT(rows, 0u);
  // Clears the flag set by the first load while the rows stay, so the checks below can show that
  // the failed load neither sets the flag nor touches the list.
  store_.InitComplete();
  // Written directly to the file, because SaveModelData would drop this text and leave the good
  // file in place.
  ASSERT_TRUE(Files().WriteAllText(CacheFile("Salesman"), "[{\"Index\": "));
  store_.LocalModelLoad("Salesman");
  EXPECT_EQ(store_.Model_SalesmanList.size(), rows);
  EXPECT_FALSE(store_.CompleteModel_SalesmanList);
  // The file exists and merely can't be parsed, so the line about a file that does not exist must
  // not appear.
  EXPECT_TRUE(LinesStartingWith("File Not Exists Model").empty());
}

TEST_F(TableStoreTest, EmptyArrayBindsAnEmptyListAndCompletes) {
  ASSERT_TRUE(store_.SaveModelData("Landmark", ContentTable("Landmark")));
  store_.LocalModelLoad("Landmark");
  ASSERT_FALSE(store_.Model_LandmarkList.empty());
  store_.InitComplete();
  // An empty array is a valid table, unlike empty text: it replaces the older file, empties the
  // list on loading and still counts as complete.
  ASSERT_TRUE(store_.SaveModelData("Landmark", "[]"));
  EXPECT_EQ(Files().ReadAllText(CacheFile("Landmark")).value_or(""), "[]");
  store_.LocalModelLoad("Landmark");
  EXPECT_TRUE(store_.Model_LandmarkList.empty());
  EXPECT_TRUE(store_.CompleteModel_LandmarkList);
}

TEST_F(TableStoreTest, LoadingAgainReplacesRows) {
  ASSERT_TRUE(store_.SaveModelData("Furniture", ContentTable("Furniture")));
  store_.LocalModelLoad("Furniture");
  const std::size_t rows = store_.Model_FurnitureList.size();
  // Holding the old row keeps it alive, so its address can't be reused and the comparison below
  // really shows that a new row was made.
  auto first = store_.Model_FurnitureList.front();
  store_.LocalModelLoad("Furniture");
  EXPECT_EQ(store_.Model_FurnitureList.size(), rows);
  EXPECT_NE(store_.Model_FurnitureList.front(), first);  // fresh shared rows

  ASSERT_TRUE(store_.SaveModelData("Furniture", R"([{"Index": 1, "CodeName": "Only_01"}])"));
  store_.LocalModelLoad("Furniture");
  // The single row replaces the earlier ones; rows from an older load are neither kept nor merged.
  ASSERT_EQ(store_.Model_FurnitureList.size(), 1u);
  EXPECT_EQ(store_.Model_FurnitureList[0]->CodeName, "Only_01");
}

TEST_F(TableStoreTest, KeysOutsideTheCatalogueNeverReachTheFileSystem) {
  OxtelService::ModelLists = {{1, "Furniture"}};
  ASSERT_TRUE(store_.SaveModelList());
  ASSERT_TRUE(store_.SaveModelData("Landmark", ContentTable("Landmark")));
  const auto before = Snapshot(dataDir());
  // A key has to equal a catalogue key exactly. Path parts, other case, a trailing blank, a file
  // extension and the name of the list field are all refused.
  const char* keys[] = {"../../etc/passwd", "Json_ModelList", "", "Furniture/../Cookware", "/Furniture", "Model/Furniture",
                        "..\\Furniture", "furniture", "Furniture ", "Furniture.json", "ModelList", "Model_FurnitureList"};
  for (const char* key : keys) {
    SCOPED_TRACE(key);
    EXPECT_FALSE(store_.HasModelKey(key));
    // An unknown key is ignored and not reported as a failed write, so the result is true here as
    // well.
    EXPECT_TRUE(store_.SaveModelData(key, "[]"));
    // Repeats the call with rows that are readable, so it must be the key and not the content that
    // stops the write.
    EXPECT_TRUE(store_.SaveModelData(key, ContentTable("Landmark")));
    store_.LocalModelLoad(key);
  }
  EXPECT_EQ(Snapshot(dataDir()), before);
  // Loading also stops at the key, before it looks for a file; otherwise each key would have left
  // a line here.
  EXPECT_TRUE(LinesStartingWith("File Not Exists Model").empty());
  for (const auto& t : ModelCatalog::Tables()) EXPECT_FALSE(store_.*t.flag) << t.key;
  EXPECT_TRUE(store_.HasModelKey("Furniture"));
  EXPECT_TRUE(store_.HasModelKey("EventRelease_Item"));
}

TEST_F(TableStoreTest, InitCompleteClearsFlagsButKeepsRows) {
  StoreAll();
  LoadAll();
  store_.InitComplete();
  engine::Debug::ClearLines();
  EXPECT_FALSE(store_.CheckLoadModelComplete());
  // One line per table shows that no flag survived, while the row counts below show that the old
  // rows stay readable until the next load replaces them.
  EXPECT_EQ(LinesStartingWith("[Model] False : [ ").size(), ModelCatalog::Tables().size());
  for (const auto& t : ModelCatalog::Tables()) {
    EXPECT_FALSE(store_.*t.flag) << t.key;
    EXPECT_EQ(t.count(store_), ArraySize(ContentTable(t.key))) << t.key;
  }
}

TEST_F(TableStoreTest, SaveModelListWritesEveryServerKeyInOrder) {
  // The large checksum is 2 to the power of 53 plus 1, which a double can't hold; it would come
  // back as ...992. The list therefore has to be written and read with whole 64-bit numbers.
  // Negative values and empty keys are kept too.
  OxtelService::ModelLists = {{11, "Furniture"}, {-5, "NoSuchTable"}, {9007199254740993LL, "Cookware"}, {0, ""}};
  ASSERT_TRUE(store_.SaveModelList());
  std::vector<ModelList> back;
  ASSERT_TRUE(engine::json::FromJson(Files().ReadAllText(store_.ModelPath + "/Json_ModelList.json").value_or(""), back));
  ASSERT_EQ(back.size(), 4u);
  for (std::size_t i = 0; i < back.size(); ++i) {
    EXPECT_EQ(back[i].key, OxtelService::ModelLists[i].key);
    EXPECT_EQ(back[i].checksum, OxtelService::ModelLists[i].checksum);
  }
  // Only the server list's own keys: a key without a row type makes no table file.
  EXPECT_FALSE(Files().Exists(store_.ModelPath + "/Json_Model_NoSuchTable.json"));

  // An empty server list is written as an empty array, so the file never keeps entries the server
  // has dropped.
  OxtelService::ModelLists.clear();
  ASSERT_TRUE(store_.SaveModelList());
  EXPECT_EQ(Files().ReadAllText(store_.ModelPath + "/Json_ModelList.json").value_or(""), "[]");
}

TEST_F(TableStoreTest, WriteFailuresAreReportedAndKeepTheOlderFiles) {
  ASSERT_TRUE(store_.SaveModelData("Landmark", ContentTable("Landmark")));
  const std::string older = Files().ReadAllText(CacheFile("Landmark")).value_or("");
  // Makes the next write to this path fail. The save then returns false, and the older file has to
  // be unchanged and not cut short.
  Files().FailNextWrite(CacheFile("Landmark"));
  EXPECT_FALSE(store_.SaveModelData("Landmark", "[]"));
  EXPECT_EQ(Files().ReadAllText(CacheFile("Landmark")).value_or(""), older);

  OxtelService::ModelLists = {{1, "Landmark"}};
  ASSERT_TRUE(store_.SaveModelList());
  Files().FailNextWrite(store_.ModelPath + "/Json_ModelList.json");
  OxtelService::ModelLists = {{2, "Landmark"}};
  EXPECT_FALSE(store_.SaveModelList());
  std::vector<ModelList> back;
  ASSERT_TRUE(engine::json::FromJson(Files().ReadAllText(store_.ModelPath + "/Json_ModelList.json").value_or(""), back));
  ASSERT_EQ(back.size(), 1u);
  // The list in memory already says 2 while the file still says 1. After a failed save the two
  // differ, so the result has to be checked.
  EXPECT_EQ(back[0].checksum, 1);

  // Before the folders are set up nothing is written at all.
  DataManager unset;
  // Without SetupPath there is no folder to write to, and this counts as a failed write, unlike an
  // unreadable download.
  EXPECT_FALSE(unset.SaveModelData("Landmark", "[]"));
  EXPECT_FALSE(unset.SaveModelList());
}

TEST_F(TableStoreTest, MissingFileWithoutServerOnlyLogs) {
  // No server is running in this fixture, so each of the five calls logs the absent file and
  // nothing is counted towards the download limit.
  for (int i = 0; i < 5; ++i) store_.LocalModelLoad("Furniture");
  EXPECT_EQ(LogCount("File Not Exists Model : Furniture"), 5);
  EXPECT_EQ(LogCount("[Model] Download Limit"), 0);
  EXPECT_FALSE(store_.CompleteModel_FurnitureList);
}

// With the registry running, a missing cache file asks the server for the table, a bounded number
// of times per full load.
class TableStoreGameTest : public testing_support::GameTest {};

TEST_F(TableStoreGameTest, MissingFileAsksForTheTableABoundedNumberOfTimes) {
  // The request for a table needs the server object, so the test makes sure it exists before
  // counting.
  ASSERT_NE(Managers::Server(), nullptr);
  DataManager& data = Managers::Data();
  data.SetupPath();
  ASSERT_TRUE(Files().CreateDirectory(data.ModelPath));
  engine::Debug::ClearLines();
  for (int i = 0; i < 5; ++i) data.LocalModelLoad("Tutorial");
  EXPECT_EQ(LogCount("File Not Exists Model : Tutorial"), 5);
  // All five calls find no file. The first three ask the server, and the fourth and fifth log the
  // limit instead, which makes two lines.
  EXPECT_EQ(LogCount("[Model] Download Limit : Tutorial"), 2);  // asked three times

  data.LocalModelLoad("Cookware");  // each table has its own count
  EXPECT_EQ(LogCount("[Model] Download Limit : Cookware"), 0);

  // Resets the request counts along with the flags. Three more calls then stay within the limit;
  // without the reset they would log it three times.
  data.InitComplete();  // a new full load asks again
  engine::Debug::ClearLines();
  for (int i = 0; i < 3; ++i) data.LocalModelLoad("Tutorial");
  EXPECT_EQ(LogCount("[Model] Download Limit : Tutorial"), 0);

  // Once the file is there it binds.
  ASSERT_TRUE(data.SaveModelData("Tutorial", ContentTable("Tutorial")));
  data.LocalModelLoad("Tutorial");
  EXPECT_TRUE(data.CompleteModel_TutorialList);
  EXPECT_EQ(data.Model_TutorialList.size(), ArraySize(ContentTable("Tutorial")));
}

// Load asks the server for the table list only while some table is unbound.
class TableStoreLoadTest : public testing_support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    auto transport = std::make_unique<engine::net::MemoryTransport>();
    // The raw pointer is taken before ownership moves to Http. It stays usable for counting
    // requests until TearDown replaces the transport.
    mem = transport.get();
    engine::net::Http::SetTransport(std::move(transport));
    HttpManager::SetSite(HttpManager::Type::Main, "http://game.test/");
    // The reply names no tables, so the answer gives the game nothing further to download.
    mem->Reply("model/list", 200, R"({"response":{"model":[]}})");
  }
  void TearDown() override {
    // Takes the transport away before the game is shut down; mem must not be used after this.
    engine::net::Http::SetTransport(nullptr);
    GameTest::TearDown();
  }
  engine::net::MemoryTransport* mem = nullptr;
};

TEST_F(TableStoreLoadTest, LoadAsksForTheTableListOnlyWhileATableIsUnbound) {
  DataManager& data = Managers::Data();
  data.SetupPath();
  ASSERT_TRUE(Files().CreateDirectory(data.ModelPath));
  // Makes sure every table counts as unbound, whatever the game start has loaded, so that Load has
  // a reason to ask.
  data.InitComplete();
  data.Load();
  // Gives the work started by Load a few frames to run before the requests are counted.
  RunFrames(3);
  EXPECT_EQ(mem->CountTo("model/list"), 1);

  for (const auto& t : ModelCatalog::Tables()) {
    ASSERT_TRUE(data.SaveModelData(t.key, ContentTable(t.key))) << t.key;
    data.LocalModelLoad(t.key);
  }
  // The second half only means something when every table is bound, so this is asserted first.
  ASSERT_TRUE(data.CheckLoadModelComplete());
  // Drops the request counted above, so the 0 below covers the second Load alone.
  mem->ClearRequests();
  data.Load();
  RunFrames(3);
  EXPECT_EQ(mem->CountTo("model/list"), 0);
}

}  // namespace
