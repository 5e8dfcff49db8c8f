// Saving records to the server: the upload at once, the whole-state upload, the compare-save,
// the language reload, versions that only grow, and records handed back by a reply.
#include "SyncFixture.h"

#include <limits>

#include "core/Managers.h"
#include "core/SceneManagerEx.h"
#include "core/UIManager.h"
#include "core/transitions/TransitionController.h"
#include "core/transitions/TransitionBase.h"
#include "engine/time/DateTime.h"

namespace {

using testing_support::KeysOf;
using testing_support::MemorySyncTest;
using testing_support::SavedRecords;

class DumpSyncTest : public MemorySyncTest {
 protected:
  // Delivers the replies of the requests sent so far.
  void Deliver() { RunFrames(2); }
  bool InkRunning() {
    TransitionController* c = Managers::UI().Transition.Get();
    return c && c->Transition(TransitionType::Ink)->IsRunning();
  }
  void Later(int seconds) {
    engine::Engine::Get().clock.SetNow(engine::Engine::Get().clock.Now() + engine::TimeSpan::FromWholeSeconds(seconds));
  }
};

TEST_F(DumpSyncTest, ASaveWithTheServerFlagUploadsItsOneRecordAtOnce) {
  data().FirstDumpLoad();
  MakeDumpFolder();
  data().PlayerData()->Level = 9;
  data().Save(StorableDataType::Player, true);
  data().Save(StorableDataType::PlacementFurniture, true);
  data().Save(StorableDataType::Cookware, false);
  const auto saves = Saves();
  ASSERT_EQ(saves.size(), 2u);
  EXPECT_EQ(saves[0].contentType, "application/json; charset=UTF-8");
  // Exactly the record of the dump file, as a JSON array of one.
  const auto player = SavedRecords(saves[0]);
  ASSERT_EQ(player.size(), 1u);
  EXPECT_EQ(saves[0].body, engine::json::ToJson(std::vector<DumpData>{ReadDump("Player")}));
  EXPECT_EQ(player[0].version, Now());
  const auto placed = SavedRecords(saves[1]);
  ASSERT_EQ(placed.size(), 1u);
  EXPECT_EQ(placed[0].key, "PlaceFurniture");
  EXPECT_TRUE(Compression::IsCompressedForm(placed[0].data));
}

TEST_F(DumpSyncTest, AllSaveSendsEveryKindOfTheTableButFriendEncycThenSavesThemAgain) {
  SaveEveryKind();
  OxtelService::DumpLists["FriendEncyc"] = "5";
  OxtelService::DumpLists["OldKind"] = "5";
  const auto before = OxtelService::DumpLists;
  mem->ClearRequests();
  engine::Debug::ClearLines();

  server().AllSave();
  const auto saves = Saves();
  ASSERT_EQ(saves.size(), 1u);
  const auto records = SavedRecords(saves[0]);
  ASSERT_EQ(records.size(), 60u);
  std::vector<std::string> expected;
  for (const auto& [key, version] : before)
    if (key != "FriendEncyc" && key != "OldKind") expected.push_back(key);
  EXPECT_EQ(KeysOf(records), expected);  // in the table's order
  for (const auto& r : records) {
    EXPECT_EQ(engine::text::FormatInt(r.version), before.at(r.key)) << r.key;
    const auto kind = *ParseStorableDataType(ServerManager::GetKeyString(r.key));
    EXPECT_EQ(r.data, ServerManager::GetDumpData(kind).data) << r.key;
  }
  EXPECT_EQ(server().saveKeys.size(), 61u);
  EXPECT_TRUE(LogContains("[SaveData] All Save"));
  EXPECT_EQ(LogCount("[SaveData] Skip unknown dump key 'OldKind' (likely not used in this client version)"), 1);

  // 0.2 s later every one of them is saved locally again, with a new version.
  Later(30);
  RunFor(0.1);
  EXPECT_EQ(ReadDump("Player").version, std::stoll(before.at("Player")));
  RunFor(0.15);
  for (const auto& info : RecordCatalog::Kinds())
    EXPECT_EQ(ReadDump(info.name).version, Now()) << info.name;
  EXPECT_EQ(LogCount("[SaveData] Skip unknown dump key 'OldKind' (likely not used in this client version)"), 2);
  EXPECT_EQ(OxtelService::DumpLists["FriendEncyc"], "5");
  EXPECT_EQ(Saves().size(), 1u);
}

TEST_F(DumpSyncTest, CompareSaveSendsTheKindsChangedSinceTheServerTookThem) {
  SaveEveryKind();
  server().AllSave();
  Deliver();
  Later(10);
  RunFor(0.3);  // the re-saves after the upload: new versions, the same rows
  mem->ClearRequests();
  engine::Debug::ClearLines();

  server().CompareSave(false);
  EXPECT_TRUE(Saves().empty());
  EXPECT_TRUE(LogContains("[DumpSave] Start CompareSave"));
  EXPECT_FALSE(LogContains("[DumpSave] : "));

  // Two kinds change, one is only saved again unchanged.
  Later(10);
  data().PlayerData()->Level = 12;
  data().Save(StorableDataType::Player, false);
  data().Client_CookwareList.front()->CookwareLv = 4;
  data().Save(StorableDataType::Cookware, false);
  data().Save(StorableDataType::Tutorial, false);
  mem->Reply("data/dump/save", 500, R"({"message":"STORE_FAILED"})");
  server().CompareSave(false);
  ASSERT_EQ(Saves().size(), 1u);
  EXPECT_EQ(KeysOf(SavedRecords(Saves()[0])), (std::vector<std::string>{"Cookware", "Player"}));
  EXPECT_TRUE(LogContains("[DumpSave] : Cookware / Player"));
  Deliver();
  EXPECT_TRUE(LogContains("[Error] Checkerror 500"));

  // Not taken: sent again by the next one, which the server takes; then nothing is left.
  mem->Reply("data/dump/save", 200, R"({"response":{}})");
  server().CompareSave(false);
  ASSERT_EQ(Saves().size(), 2u);
  EXPECT_EQ(KeysOf(SavedRecords(Saves()[1])), (std::vector<std::string>{"Cookware", "Player"}));
  Deliver();
  RunFor(0.3);
  server().CompareSave(false);
  EXPECT_EQ(Saves().size(), 2u);
}

TEST_F(DumpSyncTest, AChangeSavedInTheSecondOfAnUploadIsStillSentByTheCompareSave) {
  SaveEveryKind();
  server().AllSave();
  Deliver();
  const int64_t taken = ReadDump("Player").version;
  ASSERT_EQ(taken, Now());
  mem->ClearRequests();

  data().PlayerData()->Level = 12;
  data().Save(StorableDataType::Player, false);
  EXPECT_EQ(ReadDump("Player").version, taken + 1);
  server().CompareSave(false);
  ASSERT_EQ(Saves().size(), 1u);
  EXPECT_EQ(KeysOf(SavedRecords(Saves()[0])), (std::vector<std::string>{"Player"}));
}

TEST_F(DumpSyncTest, CompareSaveAfterANewVersionListSendsWhatTheServerLacks) {
  SaveEveryKind();
  // The server's list: Player older than the device's copy, Cookware the same, Tutorial absent.
  std::map<std::string, std::string> listed;
  for (const auto& [key, version] : OxtelService::DumpLists) listed[key] = version;
  listed["Player"] = engine::text::FormatInt(Now() - 100);
  listed.erase("Tutorial");
  ServerManager::SetServerVersions(listed);
  server().CompareSave(false);
  ASSERT_EQ(Saves().size(), 1u);
  EXPECT_EQ(KeysOf(SavedRecords(Saves()[0])), (std::vector<std::string>{"Player", "Tutorial"}));
}

TEST_F(DumpSyncTest, ALanguageChangeReloadsTheTitleOnceTheCompareSaveIsDone) {
  SaveEveryKind();
  server().AllSave();
  Deliver();
  RunFor(0.3);
  mem->ClearRequests();

  // Nothing to send: at once.
  server().CompareSave(true);
  EXPECT_TRUE(Saves().empty());
  EXPECT_FALSE(server().ChangeLanguage);
  EXPECT_TRUE(InkRunning());
  EXPECT_TRUE(static_cast<bool>(Managers::Scene().OnSceneLoaded));
  ASSERT_TRUE(WaitForScene("Title"));
  RunFor(4);

  // Something to send: after the upload's success, not before.
  Managers::Scene().OnSceneLoaded = nullptr;
  Later(10);
  data().PlayerData()->Level = 3;
  data().Save(StorableDataType::Player, false);
  server().CompareSave(true);
  EXPECT_EQ(Saves().size(), 1u);
  EXPECT_TRUE(server().ChangeLanguage);
  EXPECT_FALSE(static_cast<bool>(Managers::Scene().OnSceneLoaded));
  Deliver();
  EXPECT_FALSE(server().ChangeLanguage);
  EXPECT_TRUE(static_cast<bool>(Managers::Scene().OnSceneLoaded));

  // A compare-save without the flag clears it.
  server().ChangeLanguage = true;
  server().CompareSave(false);
  EXPECT_FALSE(server().ChangeLanguage);
}

TEST_F(DumpSyncTest, VersionsNeverGoBelowOnesTheServerReported) {
  SaveEveryKind();
  // Another clock made the server's copies: ahead of this device by an hour.
  const int64_t ahead = Now() + 3600;
  ServerManager::NoteServerCopy("Player", ahead, std::nullopt);
  ServerManager::NoteServerCopy("PlaceFurniture", ahead, std::nullopt);
  data().Save(StorableDataType::Player, false);
  data().Save(StorableDataType::PlacementFurniture, false);
  EXPECT_EQ(ReadDump("Player").version, ahead + 1);
  EXPECT_EQ(ReadDump("PlacementFurniture").version, ahead + 1);
  // The dump of a diamond call too, though it takes the device clock.
  EXPECT_EQ(ServerManager::CreateDump("Player", "[]").dump.at(0).version, ahead + 2);
  // A kind saved in this very second: the call's records still read as newer.
  EXPECT_EQ(ServerManager::CreateDump("Tutorial", "[]").dump.at(0).version, Now() + 1);
  // An upload of a kind whose table entry is older still carries the server's version at least.
  ServerManager::NoteServerCopy("Cookware", ahead, std::nullopt);
  EXPECT_EQ(ServerManager::GetDumpData(StorableDataType::Cookware).version, ahead);
  // A reported version never lowers the known one.
  ServerManager::NoteServerCopy("Player", 5, std::nullopt);
  EXPECT_EQ(ServerManager::KnownServerVersion("Player"), ahead);
}

// A server copy whose version lies beyond the calendar (held from before the server bounded them)
// is not counted up from: the next saves, the diamond calls' records and the uploads take the
// clock, and no version wraps below zero.
TEST_F(DumpSyncTest, AServerVersionBeyondTheCalendarIsIgnored) {
  SaveEveryKind();
  struct Case {
    StorableDataType kind;
    int64_t held;
    bool counted;
  };
  const Case cases[] = {{StorableDataType::Tutorial, engine::DateTime::kMaxUnixSeconds - 10, true},
                        {StorableDataType::Cookware, engine::DateTime::kMaxUnixSeconds + 1, false},
                        {StorableDataType::PlayerInventory, std::numeric_limits<int64_t>::max(), false}};
  for (const Case& c : cases) {
    const std::string key = ServerManager::GetKeyString(c.kind);
    SCOPED_TRACE(key);
    ServerManager::NoteServerCopy(key, c.held, std::nullopt);
    data().Save(c.kind, false);
    const int64_t saved = ReadDump(key).version;
    const int64_t carried = ServerManager::CreateDump(key, "[]").dump.at(0).version;
    const int64_t uploaded = ServerManager::GetDumpData(c.kind).version;
    if (c.counted) {
      EXPECT_EQ(saved, c.held + 1);
      EXPECT_EQ(carried, c.held + 2);
      EXPECT_EQ(uploaded, c.held + 1);
    } else {
      EXPECT_GT(saved, 0);
      EXPECT_LE(saved, Now() + 1);
      EXPECT_LE(carried, Now() + 2);
      EXPECT_LE(uploaded, Now() + 1);
    }
  }
}

TEST_F(DumpSyncTest, RecordsHandedBackByAReplyReplaceTheirListsAndAreSaved) {
  data().FirstDumpLoad();
  MakeDumpFolder();
  const std::string furniture = R"([{"Index":7,"CodeName":"Sofa_07","HeldQty":2,"TotalQty":3,"Owned":true}])";
  const std::string customize = R"([{"Index":3,"CodeName":"Hair_0003","Owned":true}])";
  const std::string mission = data().ListToJsonString(StorableDataType::EventDailyMission);
  Dump dump;
  dump.dump.emplace_back(1, "Furniture", furniture);                            // plain, has "CodeName"
  dump.dump.emplace_back(1, "Customize", Compression::CCompress(customize));    // compressed
  dump.dump.emplace_back(1, "Cookware", "not json");                            // skipped, no word
  dump.dump.emplace_back(1, "NoSuchKind", "[]");                                // no class
  dump.dump.emplace_back(1, "ED_Mission", mission);                             // short key
  engine::Debug::ClearLines();
  const std::size_t cookware = data().Client_CookwareList.size();
  server().UpdateDump(dump);

  ASSERT_EQ(data().Client_FurnitureList.size(), 1u);
  EXPECT_EQ(data().Client_FurnitureList[0]->CodeName, "Sofa_07");
  EXPECT_EQ(data().Client_FurnitureList[0]->HeldQty, 2);
  ASSERT_EQ(data().Client_CustomizeList.size(), 1u);
  EXPECT_EQ(data().Client_CustomizeList[0]->Index, 3);
  EXPECT_EQ(data().Client_CookwareList.size(), cookware);
  EXPECT_EQ(DumpRows("Furniture"), data().ListToJsonString(StorableDataType::Furniture));
  EXPECT_EQ(DumpRows("Customize"), data().ListToJsonString(StorableDataType::Customize));
  EXPECT_EQ(ReadDump("EventDailyMission").key, "ED_Mission");
  EXPECT_FALSE(files().Exists(DumpFile("Cookware")));
  EXPECT_TRUE(engine::Debug::Lines().empty());
  EXPECT_TRUE(Saves().empty());  // local saves only
}

TEST_F(DumpSyncTest, AChangedEventChecksumInAReplyRefetchesTheEventListOnce) {
  int refetches = 0;
  Response::SetRefetch([&] { ++refetches; }, nullptr);
  SaveEveryKind();
  const char* replies[] = {R"({"event":"a","response":{}})", R"({"event":"b","response":{}})",
                           R"({"event":"b","response":{}})", R"({"response":{}})"};
  for (const char* reply : replies) {
    mem->Reply("data/dump/save", 200, reply);
    data().Save(StorableDataType::Player, true);
    Deliver();
  }
  EXPECT_EQ(refetches, 1);
  EXPECT_EQ(Response::RememberedEventChecksum(), "b");
}

TEST_F(DumpSyncTest, ASavePathThatBecameAFolderLogsItsFailureOncePerKind) {
  SaveEveryKind();
  ASSERT_TRUE(files().DeleteFile(DumpFile("Cookware")));
  ASSERT_TRUE(files().CreateDirectory(DumpFile("Cookware")));
  engine::Debug::ClearLines();
  for (int i = 0; i < 3; ++i) {
    data().Save(StorableDataType::Cookware, false);
    data().Save(StorableDataType::Fairy, false);
    RunFor(0.1);
  }
  EXPECT_EQ(LogCount("[DumpSave] Cannot write " + DumpFile("Cookware")), 1);
  EXPECT_EQ(LogCount("[DumpSave] Cannot write " + DumpFile("Fairy")), 0);

  // Once the path is a file again the kind saves, and a new failure is logged again.
  ASSERT_TRUE(files().DeleteDirectory(DumpFile("Cookware")));
  data().Save(StorableDataType::Cookware, false);
  EXPECT_TRUE(files().Exists(DumpFile("Cookware")));
  ASSERT_TRUE(files().DeleteFile(DumpFile("Cookware")));
  ASSERT_TRUE(files().CreateDirectory(DumpFile("Cookware")));
  data().Save(StorableDataType::Cookware, false);
  EXPECT_EQ(LogCount("[DumpSave] Cannot write " + DumpFile("Cookware")), 2);
}

}  // namespace
