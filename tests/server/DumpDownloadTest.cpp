// The player-state download: the server's version list, the choice per kind between the local
// dump file, the server's copy and fresh rows, and the taking-in of downloaded records.
#include "SyncFixture.h"

#include <map>

#include "core/popups/StandInPopup.h"
#include "engine/text/Format.h"

namespace {

using engine::net::HttpRequest;
using engine::net::HttpResponse;
using testing_support::FormKeys;
using testing_support::KeysOf;
using testing_support::DumpListTest;
using testing_support::SavedRecords;

class DumpDownloadTest : public DumpListTest {
 protected:
  // Every kind saved on this device at version v (files and stored list), flags cleared.
  void KnownDevice(int64_t v) {
    engine::Engine::Get().clock.SetUtcNow(engine::DateTime::FromUnixSeconds(v));
    SaveEveryKind();
    data().ClearRecordCompletionFlags();
    mem->ClearRequests();
    engine::Debug::ClearLines();
  }
};

TEST_F(DumpDownloadTest, TheExpectedKeysAreTheSixtyServerKeys) {
  const auto keys = DumpLogic::SetupDumpList();
  ASSERT_EQ(keys.size(), 60u);
  EXPECT_EQ(keys[0], "Player");
  EXPECT_EQ(keys[7], "PlaceFurniture");
  EXPECT_EQ(keys[57], "ED_Mission");
  EXPECT_EQ(keys[32], "Collect_Friend");
}

TEST(DumpKeyOrder, FollowsTheInvariantTextOrder) {
  struct Case {
    const char* a;
    const char* b;
  };
  // Each pair in order: case does not decide before the end, "_" comes before digits and letters.
  const Case cases[] = {{"apple", "Banana"}, {"ER_Item", "ERa"}, {"Cookware_Pass", "CookwareDecoMission"},
                        {"Level_Pass", "Level1"},  {"abc", "ABC"},  {"Player", "PlayerInventory"}};
  for (const Case& c : cases) {
    EXPECT_TRUE(DumpLogic::KeyOrder(c.a, c.b)) << c.a << " < " << c.b;
    EXPECT_FALSE(DumpLogic::KeyOrder(c.b, c.a)) << c.b << " < " << c.a;
  }
  EXPECT_FALSE(DumpLogic::KeyOrder("Same", "Same"));
}

TEST_F(DumpDownloadTest, OldKeysOfTheServerListAreRenamedOrDropped) {
  struct Case {
    std::map<std::string, int64_t> listed;
    std::vector<std::string> downloaded;
    int64_t friendVersion;
  };
  const Case cases[] = {
      {{{"FriendEncyc", 5}, {"Player", 7}}, {"Collect_Friend", "Player"}, 0},
      {{{"HousingPage", 3}}, {"Collect_Friend"}, 0},
      {{{"HousingPage", 3}, {"Collect_Friend", 9}}, {"Collect_Friend"}, 9},
  };
  for (const Case& c : cases) {
    // A device without a stored list each time.
    files().DeleteDirectory(data().DumpPath);
    OxtelService::DumpLists.clear();
    mem->ClearRequests();
    List(c.listed);
    ASSERT_EQ(Loads().size(), 1u);
    EXPECT_EQ(FormKeys(Loads()[0]), c.downloaded);
    EXPECT_EQ(ServerManager::KnownServerVersion("Collect_Friend"), c.friendVersion);
    EXPECT_FALSE(ServerManager::KnownServerVersion("FriendEncyc"));
    EXPECT_FALSE(ServerManager::KnownServerVersion("HousingPage"));
  }
}

TEST_F(DumpDownloadTest, AKnownDeviceLoadsNewerLocalCopiesAndDownloadsOlderOnes) {
  KnownDevice(1000);
  // The stored list: Player as new as the server, Cookware older, Tutorial 0, Fairy missing.
  auto stored = AllKeysAt(1000);
  stored["Tutorial"] = 0;
  stored.erase("Fairy");
  std::map<std::string, std::string> storedText;
  for (const auto& [k, v] : stored) storedText[k] = std::to_string(v);
  ASSERT_TRUE(files().WriteAllText(DumpListFile(), engine::json::ToJson(storedText)));

  // Their dump files are gone too.
  ASSERT_TRUE(files().DeleteFile(DumpFile("Fairy")));
  ASSERT_TRUE(files().DeleteFile(DumpFile("Tutorial")));
  auto listed = AllKeysAt(1000);
  listed["Cookware"] = 1001;
  listed["Tutorial"] = 1001;
  listed["Fairy"] = 1001;
  serverCopies["Cookware"] = {1001, data().ListToJsonString(StorableDataType::Cookware)};
  serverCopies["Tutorial"] = {1001, data().ListToJsonString(StorableDataType::Tutorial)};
  serverCopies["Fairy"] = {1001, data().ListToJsonString(StorableDataType::Fairy)};
  List(listed);

  // Without a version of their own, kinds the server holds are downloaded, never created here.
  EXPECT_EQ(DumpLogic::Serverkeys(), (std::vector<std::string>{"Cookware", "Fairy", "Tutorial"}));
  EXPECT_TRUE(DumpLogic::Addkeys().empty());
  EXPECT_EQ(DumpLogic::Dumpkeys().size(), 57u);
  EXPECT_TRUE(std::is_sorted(DumpLogic::Dumpkeys().begin(), DumpLogic::Dumpkeys().end(),
                             [](const std::string& a, const std::string& b) { return DumpLogic::KeyOrder(a, b); }));
  const auto loads = Loads();
  ASSERT_EQ(loads.size(), 1u);
  EXPECT_EQ(FormKeys(loads[0]), (std::vector<std::string>{"Cookware", "Fairy", "Tutorial"}));
  EXPECT_TRUE(data().CheckLoadDumpComplete());
  // Every kind taken in from the server is on the device with the server's version.
  for (const char* kind : {"Cookware", "Tutorial", "Fairy"}) {
    EXPECT_EQ(ReadDump(kind).version, 1001) << kind;
    EXPECT_EQ(OxtelService::DumpLists[kind], "1001") << kind;
  }
}

TEST_F(DumpDownloadTest, KindsToDownloadGoInOneRequestWithTheKeyRepeated) {
  KnownDevice(1000);
  auto listed = AllKeysAt(1000);
  for (const char* key : {"Player", "PlaceFurniture", "ED_Mission"}) {
    listed[key] = 1500;
    const auto kind = *ParseStorableDataType(ServerManager::GetKeyString(key));
    serverCopies[key] = {1500, ServerManager::GetDumpData(kind).data};
  }
  serverCopies["Player"].second = R"([{"Index":0,"Level":33}])";
  List(listed);
  ASSERT_EQ(Loads().size(), 1u);
  EXPECT_EQ(FormKeys(Loads()[0]), (std::vector<std::string>{"ED_Mission", "PlaceFurniture", "Player"}));
  EXPECT_TRUE(LogContains("[DumpData] Dump Server Count : 3"));
  EXPECT_TRUE(LogContains("!!! Dump Load Key : ED_Mission /PlaceFurniture /Player /"));
  EXPECT_TRUE(data().CheckLoadDumpComplete());
  EXPECT_EQ(data().PlayerData()->Level, 33);
  // Taken in without a new version: the compare-save sends none of them back.
  server().CompareSave(false);
  for (const auto& save : Saves())
    for (const auto& r : SavedRecords(save))
      EXPECT_TRUE(r.key != "Player" && r.key != "PlaceFurniture" && r.key != "ED_Mission") << r.key;
}

TEST_F(DumpDownloadTest, AServerListNeverLowersAVersionTheDeviceGave) {
  KnownDevice(2000);
  auto listed = AllKeysAt(1500);  // every server copy older than the device's
  List(listed);
  EXPECT_TRUE(Loads().empty());
  EXPECT_EQ(DumpLogic::Dumpkeys().size(), 60u);
  EXPECT_GE(engine::text::ParseInt(OxtelService::DumpLists["Player"]).value_or(0), 2000);
  EXPECT_TRUE(data().CheckLoadDumpComplete());
  // The start-up upload carries the device's versions (a save in their second counts on from them).
  server().AllSave();
  ASSERT_EQ(Saves().size(), 1u);
  for (const auto& r : SavedRecords(Saves()[0])) EXPECT_GE(r.version, 2000) << r.key;
}

TEST_F(DumpDownloadTest, ANewAccountWithNothingOnTheServerStartsFromDefaults) {
  OxtelService::newID = true;
  server()._uid = "Google_7";
  List({});
  EXPECT_FALSE(OxtelService::newID);
  EXPECT_TRUE(Loads().empty());
  EXPECT_TRUE(data().CheckLoadDumpComplete());
  EXPECT_EQ(AuditCount("DumpAccess", "New ID Dump Started", "UID: Google_7, DumpList Count: 0"), 1);
  EXPECT_EQ(AuditCount("DumpAccess", "New ID First Dump", "UID: Google_7"), 1);
  int sent = 0;
  for (const auto& line : mem->RequestsTo("log/client")) sent += line.form.at(0).second == "DumpAccess";
  EXPECT_EQ(sent, 2);
}

TEST_F(DumpDownloadTest, ANewAccountDownloadsWhatTheServerHasAndLoadsTheRest) {
  OxtelService::newID = true;
  MakeDumpFolder();
  auto listed = AllKeysAt(5);
  listed.erase("Campfire");
  List(listed);
  ASSERT_EQ(Loads().size(), 1u);
  EXPECT_EQ(FormKeys(Loads()[0]).size(), 59u);
  EXPECT_TRUE(LogContains("[Dump Missing] Key not found in Server: Campfire"));
  EXPECT_EQ(LogCount("[Dump Missing] Key not found in Server: "), 1);
  EXPECT_TRUE(Flag(StorableDataType::Campfire));
  EXPECT_EQ(AuditCount("DumpAccess", "New ID Dump Started", "UID: , DumpList Count: 59"), 1);
  EXPECT_EQ(AuditCount("DumpAccess", "New ID First Dump"), 0);
}

TEST_F(DumpDownloadTest, AnEmptyDumpReplyCompletesNothing) {
  KnownDevice(1000);
  auto listed = AllKeysAt(1000);
  listed["Player"] = 1001;
  List(listed);
  EXPECT_TRUE(LogContains("[DumpData] Dump Server Count : 0"));
  const auto lines = LogLines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "!!! Dump Load Key : "), lines.end());
  EXPECT_FALSE(Flag(StorableDataType::Player));
  EXPECT_FALSE(data().CheckLoadDumpComplete());
}

// An empty local record asks the server for its copy, which a server that never took the kind has
// not (an account new to this device, whose server records lack it): the whole reply without it
// leaves the local rows standing, and the start goes on.
TEST_F(DumpDownloadTest, AnEmptyLocalRecordTheServerHasNoCopyOfKeepsItsLocalRows) {
  KnownDevice(1000);
  WriteDump("TutorialLog", "TutorialLog", "[]", 1000);
  auto listed = AllKeysAt(1000);
  listed.erase("TutorialLog");
  for (const auto& [key, version] : listed)
    if (auto kind = ParseStorableDataType(ServerManager::GetKeyString(key)))
      serverCopies[key] = {version, ServerManager::GetDumpData(*kind).data};
  OxtelService::newID = true;
  List(listed);
  EXPECT_TRUE(LogContains("[Dump Missing] Key not found in Server: TutorialLog"));
  ASSERT_EQ(Loads().size(), 2u) << "the server's kinds, then the empty record's";
  EXPECT_EQ(FormKeys(Loads()[1]), std::vector<std::string>{"TutorialLog"});
  EXPECT_TRUE(LogContains("[DumpData] Empty Local Data Key : TutorialLog"));
  EXPECT_TRUE(Flag(StorableDataType::TutorialLog));
  EXPECT_TRUE(data().CheckLoadDumpComplete()) << "no wait for a copy that never comes";
  EXPECT_TRUE(data().Client_TutorialLogList.empty());
  EXPECT_FALSE(DumpLogic::IsServerCopyHeld("TutorialLog"));
}

TEST_F(DumpDownloadTest, AnUnreadableServerCopyLeavesTheLocalCopyInPlace) {
  StandInPopup::Register("CheckError");
  KnownDevice(1000);
  const std::string before = DumpRows("Cookware");
  auto listed = AllKeysAt(1000);
  listed["Cookware"] = 1200;
  listed["Tutorial"] = 1200;
  serverCopies["Cookware"] = {1200, R"([{"Index":"one","CookwareLv":)"};
  serverCopies["Tutorial"] = {1200, data().ListToJsonString(StorableDataType::Tutorial)};
  List(listed);

  EXPECT_TRUE(LogContains("[DumpData] Unreadable Server Data : Cookware"));
  EXPECT_TRUE(Flag(StorableDataType::Cookware)) << "the local copy";
  EXPECT_TRUE(Flag(StorableDataType::Tutorial));
  EXPECT_TRUE(data().CheckLoadDumpComplete()) << "the start-up goes on";
  EXPECT_TRUE(DumpLogic::UnreadableKeys().empty());
  EXPECT_EQ(DumpRows("Cookware"), before);

  // A later readable copy is taken in normally.
  serverCopies["Cookware"] = {1300, data().ListToJsonString(StorableDataType::Cookware)};
  server().OnDumpLoad("Cookware");
  RunFrames(2);
  EXPECT_EQ(ReadDump("Cookware").version, 1300);
}

TEST_F(DumpDownloadTest, AKindWaitingForItsServerCopyIsNotSavedOverIt) {
  KnownDevice(1000);
  ASSERT_TRUE(files().DeleteFile(DumpFile("Fairy")));
  serverCopies["Fairy"] = {1000, data().ListToJsonString(StorableDataType::Fairy)};
  mem->Reply("data/dump/list", 200, R"({"response":{"dump_version":)" + engine::json::ToJson(AllKeysAt(1000)) + "}}");
  mem->SetDelayFrames(30);
  DumpLogic::DumpList();
  RunFrames(31);
  // Loaded locally, its file missing: the record falls back to the server's copy, which is
  // still on its way. Meanwhile the kind is not saved, and the whole-state upload leaves it out.
  EXPECT_TRUE(LogContains("!!! File Dump Load : Fairy"));
  EXPECT_TRUE(DumpLogic::IsServerCopyHeld("Fairy"));
  data().Save(StorableDataType::Fairy, false);
  EXPECT_FALSE(files().Exists(DumpFile("Fairy")));
  server().AllSave();
  EXPECT_TRUE(LogContains("[SaveData] Hold Fairy : the server copy is not taken in"));
  RunFrames(40);
  EXPECT_TRUE(LogContains("[DumpSave] Fairy : the save asked during the download is superseded by the server copy"));
  EXPECT_FALSE(DumpLogic::IsServerCopyHeld("Fairy"));
  EXPECT_TRUE(Flag(StorableDataType::Fairy));
  EXPECT_EQ(ReadDump("Fairy").version, 1000);
  const auto uploaded = KeysOf(SavedRecords(Saves().at(0)));
  EXPECT_EQ(std::find(uploaded.begin(), uploaded.end(), "Fairy"), uploaded.end());
  EXPECT_EQ(uploaded.size(), 59u);
}

TEST_F(DumpDownloadTest, FailedRequestsOpenTheErrorPopupAndHoldTheirKinds) {
  StandInPopup::Register("CheckError");
  KnownDevice(1000);
  mem->Reply("data/dump/load", 503, R"({"message":"DOWN"})");
  auto listed = AllKeysAt(1000);
  listed["Player"] = 1001;
  List(listed);
  EXPECT_TRUE(LogContains("[Error] Checkerror 503"));
  EXPECT_TRUE(DumpLogic::IsServerCopyHeld("Player"));
  EXPECT_FALSE(Flag(StorableDataType::Player));
  RunFrames(3);
  EXPECT_TRUE(Managers::UI().IsPopupVisible("CheckError"));

  mem->Reply("data/dump/list", 500, R"({"message":"X"})");
  DumpLogic::DumpList();
  RunFrames(2);
  EXPECT_TRUE(LogContains("[Error] Checkerror 500"));
  EXPECT_TRUE(LogContains("Fail\t{\"message\":\"X\"}"));
}

}  // namespace
