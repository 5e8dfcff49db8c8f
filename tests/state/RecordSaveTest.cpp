// The local save road: versioned dump files, the version table, retries of failed writes.
#include "support/RecordFixture.h"

#include "engine/log/Debug.h"
#include "server/ServerTime.h"
#include "state/GameManager.h"
#include "state/records/Json_Client_TutorialLog.h"

namespace {

using testing_support::RecordTest;

// Starts each test at a fixed time with all records bound from defaults, a dump folder in place
// and no versions recorded yet. A save has to agree in three places: the dump file,
// OxtelService::DumpLists in memory and the table file on disk. Tests make single writes fail with
// FailNextWrite, then use RunFor to let the engine carry out the pending retry, and compare the
// three places before and after.
class RecordSaveTest : public RecordTest {
 protected:
  void SetUp() override {
    RecordTest::SetUp();
    engine::Engine::Get().clock.SetNow(engine::DateTime(2027, 3, 1, 12, 0, 0));
    data().FirstDumpLoad();
    MakeDumpFolder();
  }
  int64_t Now() { return ServerTime::Now().ToUnixSeconds(); }
  // Reads the table from disk, so a test can tell what was really written from what memory claims.
  // An absent file gives an empty table.
  std::map<std::string, std::string> StoredTable() {
    std::map<std::string, std::string> table;
    auto text = files().ReadAllText(DumpListFile());
    if (text) engine::json::FromJson(*text, table);
    return table;
  }
};

TEST_F(RecordSaveTest, ASaveWritesTheDumpFileAndTheVersionTable) {
  data().PlayerData()->Level = 7;
  data().Save(StorableDataType::Player, false);
  DumpData player = ReadDump("Player");
  EXPECT_EQ(player.key, "Player");
  // The clock stands still between the save and this check, so Now() gives the very second the
  // save used.
  EXPECT_EQ(player.version, Now());
  EXPECT_EQ(player.data, data().ListToJsonString(StorableDataType::Player));
  EXPECT_FALSE(Compression::IsCompressedForm(player.data));
  EXPECT_EQ(OxtelService::DumpLists["Player"], std::to_string(Now()));
  EXPECT_EQ(StoredTable(), OxtelService::DumpLists);
  // The file form: a one-element array with the members in order.
  EXPECT_TRUE(files().ReadAllText(DumpFile("Player"))->starts_with("[{\"version\":" + std::to_string(Now()) + ",\"data\":\"[{"));
  // The table file holds version texts.
  EXPECT_NE(files().ReadAllText(DumpListFile())->find("\"Player\":\"" + std::to_string(Now()) + "\""), std::string::npos);
}

TEST_F(RecordSaveTest, TheThreeLargeKindsAreSavedCompressed) {
  auto placed = std::make_shared<Json_Client_PlacementFurniture>();
  placed->Name = "Sofa_01";
  placed->Key = Json_Client_PlacementFurniture::CellKey(7, 12);
  data().Client_PlacementFurnitureList.push_back(placed);
  // Tutorial is the counterexample: it goes through the same save and must stay plain text.
  for (StorableDataType kind : {StorableDataType::Furniture, StorableDataType::Customize,
                                StorableDataType::PlacementFurniture, StorableDataType::Tutorial}) {
    data().Save(kind, false);
    const std::string name(StorableDataTypeName(kind));
    DumpData d = ReadDump(name);
    const bool compressed = kind != StorableDataType::Tutorial;
    EXPECT_EQ(Compression::IsCompressedForm(d.data), compressed) << name;
    // DumpRows returns plain rows for both forms, so one comparison covers compressed and
    // uncompressed kinds.
    EXPECT_EQ(DumpRows(name), data().ListToJsonString(kind)) << name;
  }
  // The kind's name and its server key differ here. The file is named after the kind, while the
  // key inside it is the server's.
  EXPECT_EQ(ReadDump("PlacementFurniture").key, "PlaceFurniture");
  EXPECT_FALSE(files().Exists(DumpFile("PlaceFurniture")));
  EXPECT_NE(DumpRows("PlacementFurniture").find(R"("Key":"X:7Y:12")"), std::string::npos);
}

TEST_F(RecordSaveTest, EverySavedKindLoadsBackAsItWas) {
  data().PlayerData()->CurrentUID = "uid";
  data().PlayerData()->NextDailyDate = "03/02/2027 12:00:00";
  data().PlayerData()->Use_Diamond = 12.75;
  // Thirty digits are far beyond a 64-bit integer, so the value survives only if it stays text all
  // the way.
  data().Client_PlayerInventoryList[0]->value = "123456789012345678901234567890";
  data().Client_SavedTimeList[0]->EndTime = "12/31/2026 23:30:00";
  // These lists have no default rows. Without an added record the round trip would compare only
  // "[]" with "[]".
  data().Client_PlacementFurnitureList.push_back(std::make_shared<Json_Client_PlacementFurniture>());
  data().Client_FurnitureList.push_back(std::make_shared<Json_Client_Furniture>());
  data().Client_ResidentHouseMissionList.push_back(std::make_shared<Json_Client_ResidentHouseMission>("Resident_001_House", 2));
  auto log = std::make_shared<Json_Client_TutorialLog>();
  log->Index = 100;
  log->CodeName = "TutoBreakFurniture";
  data().Client_TutorialLogList.push_back(log);  // an empty log would ask the server for its copy
  // All kinds are noted and saved before the first is loaded, so each load is compared with the
  // state before any loading began.
  std::map<StorableDataType, std::string> before;
  for (const auto& info : RecordCatalog::Kinds()) {
    before[info.kind] = data().ListToJsonString(info.kind);
    data().Save(info.kind, false);
  }
  // DumpLoad leaves a kind alone until the tables count as bound.
  MarkAllTablesBound();
  for (const auto& info : RecordCatalog::Kinds()) {
    // Cleared on each pass, so the flag checked below can only have been set by this one load.
    data().ClearRecordCompletionFlags();
    data().DumpLoad(std::string(info.name));
    EXPECT_TRUE(data().*(info.flag)) << info.name;
    EXPECT_EQ(data().ListToJsonString(info.kind), before[info.kind]) << info.name;
  }
}

TEST_F(RecordSaveTest, AFailedWriteIsRetriedOnceAndTheTableWaitsForIt) {
  const int64_t first = Now();
  data().Save(StorableDataType::Tutorial, false);
  ASSERT_EQ(OxtelService::DumpLists["Tutorial"], std::to_string(first));

  // Moves the clock so that the new version, first + 10, can be told from the one already on disk.
  engine::Engine::Get().clock.AdvanceSeconds(10);
  data().Client_TutorialList[0]->Clear = true;
  // Fails a single write: the save hits it and the retry goes through.
  files().FailNextWrite(DumpFile("Tutorial"));
  data().Save(StorableDataType::Tutorial, false);
  // Not on disk yet: neither the table in memory nor its file claims the new version.
  EXPECT_EQ(OxtelService::DumpLists["Tutorial"], std::to_string(first));
  EXPECT_EQ(StoredTable()["Tutorial"], std::to_string(first));
  EXPECT_EQ(ReadDump("Tutorial").version, first);
  EXPECT_TRUE(Managers::Game().IsTouchBlock());  // touches wait for the retry

  // Runs the engine long enough for the retry. Only then do the file, the table and the touch
  // block change.
  RunFor(0.1);
  EXPECT_FALSE(Managers::Game().IsTouchBlock());
  EXPECT_EQ(ReadDump("Tutorial").version, first + 10);
  EXPECT_NE(DumpRows("Tutorial").find(R"("Clear":true)"), std::string::npos);
  EXPECT_EQ(OxtelService::DumpLists["Tutorial"], std::to_string(first + 10));
  EXPECT_EQ(StoredTable()["Tutorial"], std::to_string(first + 10));
  // The warning is kept for the case where the retry fails too.
  EXPECT_FALSE(LogContains("!!! File Using dont save list"));
}

TEST_F(RecordSaveTest, ASecondFailureGivesUpWithAWarningAndKeepsTheTable) {
  data().Save(StorableDataType::Cookware, false);
  const std::string saved = OxtelService::DumpLists["Cookware"];
  engine::Engine::Get().clock.AdvanceSeconds(5);
  // Two failures are queued for the same file, one for the save and one for its retry.
  files().FailNextWrite(DumpFile("Cookware"));
  files().FailNextWrite(DumpFile("Cookware"));
  data().Save(StorableDataType::Cookware, false);
  RunFor(0.1);
  EXPECT_TRUE(LogContains("!!! File Using dont save list"));
  // The table keeps the version that matches the file still on disk. Had it moved on, it would
  // name a version that was never written.
  EXPECT_EQ(OxtelService::DumpLists["Cookware"], saved);
  EXPECT_EQ(StoredTable()["Cookware"], saved);
  EXPECT_EQ(std::to_string(ReadDump("Cookware").version), saved);
}

TEST_F(RecordSaveTest, AStaleRetryNeverOverwritesANewerSave) {
  files().FailNextWrite(DumpFile("Campfire"));
  data().CampfireData()->Count = 1;
  data().Save(StorableDataType::Campfire, false);  // fails, retry pending with Count 1
  data().CampfireData()->Count = 2;
  data().Save(StorableDataType::Campfire, false);  // written at once
  // The pending retry still carries Count 1. It has to be dropped because a newer save has reached
  // the disk; otherwise it would put the old row back.
  RunFor(0.1);
  EXPECT_NE(DumpRows("Campfire").find(R"("Count":2)"), std::string::npos);
}

TEST_F(RecordSaveTest, VersionsNeverGoDown) {
  const int64_t t0 = Now();
  data().Save(StorableDataType::Player, false);
  data().Save(StorableDataType::Furniture, false);
  // The clock goes back an hour.
  engine::Engine::Get().clock.AdvanceSeconds(-3600);
  data().Save(StorableDataType::Player, false);
  // The clock now reads t0 - 3600, below the last version t0, so the save takes the last version
  // plus one.
  EXPECT_EQ(ReadDump("Player").version, t0 + 1);
  data().Save(StorableDataType::Player, false);
  EXPECT_EQ(ReadDump("Player").version, t0 + 2);
  data().Save(StorableDataType::Furniture, false);
  // The floor is kept per kind: Furniture was last saved at t0 and gets t0 + 1, although Player
  // has already reached t0 + 2.
  EXPECT_EQ(ReadDump("Furniture").version, t0 + 1);
  // A kind saved for the first time takes the clock as it is.
  data().Save(StorableDataType::Fairy, false);
  EXPECT_EQ(ReadDump("Fairy").version, t0 - 3600);
  // Once the clock is past the last version again, versions follow it.
  engine::Engine::Get().clock.AdvanceSeconds(7200);
  data().Save(StorableDataType::Player, false);
  // -3600 + 7200 puts the clock at t0 + 3600, above Player's last version of t0 + 2, so the clock
  // is used again.
  EXPECT_EQ(ReadDump("Player").version, t0 + 3600);
  // A version table entry from elsewhere (the server's list) is a floor as well.
  OxtelService::DumpLists["Tutorial"] = std::to_string(t0 + 99999);
  data().Save(StorableDataType::Tutorial, false);
  // The entry t0 + 99999 is ahead of the clock at t0 + 3600, so the version is that entry plus
  // one.
  EXPECT_EQ(ReadDump("Tutorial").version, t0 + 100000);
}

TEST_F(RecordSaveTest, AFailingVersionTableWriteIsRetriedWithTheCurrentTable) {
  files().FailNextWrite(DumpListFile());
  data().Save(StorableDataType::Player, false);
  engine::Engine::Get().clock.AdvanceSeconds(3);
  files().FailNextWrite(DumpListFile());  // a second failing table write while the retry waits
  data().Save(StorableDataType::Tutorial, false);
  RunFor(0.2);
  // The first failure came before Tutorial was saved, yet the file ends up with its entry: a retry
  // must write the table as it is when it runs, not a copy from when the write failed.
  EXPECT_EQ(StoredTable(), OxtelService::DumpLists);
  EXPECT_EQ(StoredTable().count("Tutorial"), 1u);
}

TEST_F(RecordSaveTest, AllSaveWritesEveryKind) {
  const int writesBefore = files().writeCount();
  data().AllSave();
  // 60 kinds with two writes each make 120, so the table is written after every kind and not once
  // at the end.
  EXPECT_EQ(files().writeCount() - writesBefore, 120);  // a dump file and the table per kind
  for (const auto& info : RecordCatalog::Kinds()) {
    EXPECT_TRUE(files().Exists(DumpFile(info.name))) << info.name;
    EXPECT_EQ(ReadDump(info.name).key, ServerManager::GetKeyString(info.kind));
  }
  EXPECT_EQ(OxtelService::DumpLists.size(), 60u);
  EXPECT_EQ(StoredTable(), OxtelService::DumpLists);
}

TEST_F(RecordSaveTest, ASaveCreatesAMissingDumpFolder) {
  // Undoes the folder made in SetUp, so the save has to create it before writing either file.
  files().DeleteDirectory(data().DumpPath);
  data().Save(StorableDataType::Player, false);
  EXPECT_TRUE(files().Exists(DumpFile("Player")));
  EXPECT_TRUE(files().Exists(DumpListFile()));
}

TEST_F(RecordSaveTest, NothingIsSavedBeforeTheFoldersAreSet) {
  // An empty path must stop the save before it records a version, or the table would claim a dump
  // that does not exist.
  data().DumpPath.clear();
  const int writes = files().writeCount();
  data().Save(StorableDataType::Player, false);
  data().SaveDumpList();
  EXPECT_EQ(files().writeCount(), writes);
  EXPECT_TRUE(OxtelService::DumpLists.empty());
}

TEST_F(RecordSaveTest, CreateDumpWrapsOneRecordWithTheTimeAsVersion) {
  Dump dump = ServerManager::CreateDump("DailyMission", "[]");
  ASSERT_EQ(dump.dump.size(), 1u);
  // Key and data are passed through as given; only the version is added. In the JSON it is a
  // number, unlike the text used in the version table.
  EXPECT_EQ(dump.dump[0].key, "DailyMission");
  EXPECT_EQ(dump.dump[0].data, "[]");
  EXPECT_EQ(dump.dump[0].version, engine::Engine::Get().clock.Now().ToUnixSeconds());
  EXPECT_EQ(engine::json::ToJson(dump),
            R"({"dump":[{"version":)" + std::to_string(dump.dump[0].version) + R"(,"data":"[]","key":"DailyMission"}]})");
}

}  // namespace
