// The player state against the local server: the whole-state upload and its way back, a second
// device's start from the server's copies, the compare-save, and every call with the server down.
#include "SyncFixture.h"

#include <map>

#include "core/popups/StandInPopup.h"

namespace {

using testing_support::FormKeys;
using testing_support::KeysOf;
using testing_support::LocalSyncTest;
using testing_support::SavedRecords;

// Starts each test with a filled state, written to the dump folder. Level 21 and CookwareLv 8 are
// set before AllSave, so the saved copies carry them and the tests can look for them later.
class DumpUploadTest : public LocalSyncTest {
 protected:
  void SetUp() override {
    LocalSyncTest::SetUp();
    MarkAllTablesBound();
    data().FirstDumpLoad();
    data().PlayerData()->CurrentUID = "Google_1";
    data().PlayerData()->Level = 21;
    data().Client_CookwareList.front()->CookwareLv = 8;
    MakeDumpFolder();
    data().AllSave();
  }
  // Takes a snapshot of the whole state as JSON text, one entry per kind under its catalog name.
  // Two snapshots then compare with one EXPECT_EQ, and a difference shows which kind it is in.
  std::map<std::string, std::string> Rows() {
    std::map<std::string, std::string> rows;
    for (const auto& info : RecordCatalog::Kinds()) rows[std::string(info.name)] = data().ListToJsonString(info.kind);
    return rows;
  }
  void Later(int seconds) {
    auto& clock = engine::Engine::Get().clock;
    clock.SetNow(clock.Now() + engine::TimeSpan::FromWholeSeconds(seconds));
  }
};

TEST_F(DumpUploadTest, AllSaveStoresEveryKindAndEachComesBackByteForByte) {
  server().AllSave();
  ASSERT_TRUE(Settle());
  const auto saves = recorder->To("data/dump/save");
  ASSERT_EQ(saves.size(), 1u);
  const auto sent = SavedRecords(saves[0]);
  ASSERT_EQ(sent.size(), 60u);
  const auto stored = localServer->store().DumpVersions(account);
  ASSERT_EQ(stored.size(), 60u);
  for (const auto& r : sent) EXPECT_EQ(stored.at(r.key), r.version) << r.key;

  bool done = false;
  std::string reply;
  // The form is a flat list in which names and values alternate, so the 60 kinds become 120
  // entries with "key" repeated. The lambda is called on the spot to build it as an argument.
  HttpManager::RequestArray("data/dump/load", [&] {
    HttpParams p;
    for (const auto& r : sent) {
      p.emplace_back("key");
      p.emplace_back(r.key);
    }
    return p;
  }(), true, [&](const Response& res) {
    reply = res.Json.MemberText("dump").value_or("");
    done = true;
  });
  ASSERT_TRUE(RunUntil([&] { return done; }, 20));
  std::vector<DumpData> back;
  ASSERT_TRUE(engine::json::FromJson(reply, back));
  ASSERT_EQ(back.size(), sent.size());
  // Walks both lists by index, so the server must answer in the order the keys were asked for, not
  // only with the same set.
  for (std::size_t i = 0; i < sent.size(); ++i) {
    EXPECT_EQ(back[i].key, sent[i].key);
    EXPECT_EQ(back[i].version, sent[i].version);
    EXPECT_EQ(back[i].data, sent[i].data) << sent[i].key;
  }
}

TEST_F(DumpUploadTest, TwoSavesOfAKindInOneSecondRiseInVersionAndTheServerKeepsTheLater) {
  server().AllSave();
  ASSERT_TRUE(Settle());
  recorder->requests.clear();
  Later(10);
  // Both sent in one frame, so both are in flight at once.
  data().PlayerData()->Level = 22;
  // The two calls follow each other with no frame between them, so both fall in one second. A
  // version made from the clock alone would tie, and would not show which save is the later one;
  // the second must be raised above the first.
  server().OnDumpSaveToLocalAndServer(StorableDataType::Player, true);
  data().PlayerData()->Level = 23;
  server().OnDumpSaveToLocalAndServer(StorableDataType::Player, true);
  ASSERT_TRUE(Settle());
  std::vector<int64_t> versions;
  for (const auto& save : recorder->To("data/dump/save"))
    for (const auto& r : SavedRecords(save))
      if (r.key == "Player") versions.push_back(r.version);
  ASSERT_EQ(versions.size(), 2u);
  EXPECT_GT(versions[1], versions[0]);
  const auto dumps = localServer->store().LoadDumps(account, {"Player"});
  ASSERT_EQ(dumps.size(), 1u);
  EXPECT_EQ(dumps[0].version, versions[1]);
  EXPECT_NE(dumps[0].data.find(R"("Level":23)"), std::string::npos);
}

TEST_F(DumpUploadTest, ANewDeviceStartsFromTheServersCopies) {
  server().AllSave();
  ASSERT_TRUE(Settle());
  const auto rows = Rows();
  const auto versions = localServer->store().DumpVersions(account);

  // Another device of the same account: nothing of it on this one.
  for (const auto& info : RecordCatalog::Kinds()) info.reset(data());
  // Forgets the first device in full: its files, its list of server versions and its completion
  // flags. Flags left set could let the wait below end before any copy has arrived.
  files().DeleteDirectory(data().DumpPath);
  OxtelService::DumpLists.clear();
  data().ClearRecordCompletionFlags();
  // Makes sure the default level is not 21; otherwise the level check after the download would
  // pass with nothing loaded.
  ASSERT_NE(data().PlayerData()->Level, 21);
  recorder->requests.clear();

  DumpLogic::DumpList();
  ASSERT_TRUE(RunUntil([&] { return data().CheckLoadDumpComplete(); }, 20));
  const auto loads = recorder->To("data/dump/load");
  ASSERT_EQ(loads.size(), 1u);
  EXPECT_EQ(FormKeys(loads[0]).size(), 60u);
  EXPECT_EQ(Rows(), rows);
  EXPECT_EQ(data().PlayerData()->Level, 21);
  // Each kind with rows is on this device now, under the server's version; a server copy without
  // rows is not written (the defaults stand, as the server holds nothing more).
  for (const auto& info : RecordCatalog::Kinds()) {
    const std::string key = ServerManager::GetKeyString(info.kind);
    if (rows.at(std::string(info.name)) == "[]") continue;
    EXPECT_EQ(ReadDump(info.name).version, versions.at(key)) << key;
    EXPECT_EQ(DumpRows(info.name), rows.at(std::string(info.name))) << key;
  }
  // Nothing to send back.
  server().CompareSave(false);
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(recorder->To("data/dump/save").empty());
}

TEST_F(DumpUploadTest, CompareSaveSendsOnlyTheKindsStoredNewer) {
  server().AllSave();
  ASSERT_TRUE(Settle());
  RunFor(0.3);  // the local re-saves after the upload
  const auto before = localServer->store().DumpVersions(account);
  recorder->requests.clear();

  Later(60);
  data().PlayerData()->Level = 22;
  // The change goes to the device first, because CompareSave chooses by stored versions. A level
  // changed in memory alone would not be a newer copy to it.
  data().Save(StorableDataType::Player, false);
  server().CompareSave(false);
  ASSERT_TRUE(Settle());
  const auto saves = recorder->To("data/dump/save");
  ASSERT_EQ(saves.size(), 1u);
  EXPECT_EQ(KeysOf(SavedRecords(saves[0])), (std::vector<std::string>{"Player"}));
  auto after = localServer->store().DumpVersions(account);
  EXPECT_GT(after.at("Player"), before.at("Player"));
  // DumpLists keeps versions as text, hence the conversion. The device's list must follow the
  // upload, or the next compare would work from an old version.
  EXPECT_EQ(after.at("Player"), std::stoll(OxtelService::DumpLists.at("Player")));
  after.erase("Player");
  auto unchanged = before;
  unchanged.erase("Player");
  EXPECT_EQ(after, unchanged);
}

TEST_F(DumpUploadTest, WithTheServerDownEveryCallEndsWithStatusZero) {
  StandInPopup::Register("CheckError");
  localServer->Stop();
  engine::Debug::ClearLines();
  DumpLogic::ModelList();
  DumpLogic::DumpList();
  server().OnDumpLoad("Player");
  server().AllSave();
  server().OnLog("item_earn", "Coin", "1", "1", "2", "CookwareTip", false);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(LogCount("] Error! invalid uri! "), 5);
  EXPECT_EQ(LogCount("Fail\tNULL"), 4);
  // The audit line is only lost; the others reach the error popup.
  EXPECT_EQ(LogCount("[Error] Checkerror 0"), 4);
  EXPECT_FALSE(LogContains("Success"));
  RunFrames(3);
  EXPECT_TRUE(Managers::UI().IsPopupVisible("CheckError"));
  // A kind whose download failed is held, so that this device's rows are not uploaded over a
  // server copy it has never read.
  EXPECT_TRUE(DumpLogic::IsServerCopyHeld("Player"));
}

}  // namespace
