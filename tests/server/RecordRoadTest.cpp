// Player data on the record road against the local server: server copies that are empty or
// cannot be read, a save asked for while its kind downloads, and a damaged local player record.
#include "SyncFixture.h"

#include <string>
#include <vector>

#include "core/popups/StandInPopup.h"
#include "localserver/Store.h"
#include "state/Compression.h"
#include "state/records/Json_Client_Furniture.h"

namespace {

using testing_support::FormKeys;
using testing_support::KeysOf;
using testing_support::LocalSyncTest;
using testing_support::SavedRecords;

// Sets a device and the local server against each other over a record that is empty, unreadable or
// damaged on one side. SetUp leaves a known state on both: player level 7 named Mia, first
// cookware at level 8. A test then spoils one side, starts again, and compares the records in
// memory, the local file and the server's rows. The version member is the player's version on the
// server after SetUp; tests add 100 or 200 to it to make their server copy the newer one.
class RecordRoadTest : public LocalSyncTest {
 protected:
  void SetUp() override {
    LocalSyncTest::SetUp();
    StandInPopup::Register("CheckError");
    StandInPopup::Register("CheckError_Data");
    MarkAllTablesBound();
    data().FirstDumpLoad();
    data().PlayerData()->CurrentUID = "Google_1";
    data().PlayerData()->Level = 7;
    data().PlayerData()->Name_Player = "Mia";
    data().Client_CookwareList.front()->CookwareLv = 8;
    MakeDumpFolder();
    data().AllSave();
    server().AllSave();
    ASSERT_TRUE(Settle());
    RunFor(0.3);  // the local re-saves after the upload
    ASSERT_TRUE(Settle());
    // Read only after the uploads have settled; at() throws if the player record never reached the
    // server.
    version = localServer->store().DumpVersions(account).at("Player");
  }

  // The next start on this device: the records from their defaults, then the server's list and
  // whatever it leads to, until every kind is loaded.
  bool Restart() {
    // Records, the server's list and the completion flags are cleared to stand in for a new
    // process, while the local files stay. Old values can then come back only from a file or the
    // server. With the flags left set, the wait below could end before anything was loaded.
    for (const auto& info : RecordCatalog::Kinds()) info.reset(data());
    OxtelService::DumpLists.clear();
    data().ClearRecordCompletionFlags();
    // Requests and log lines go too, so later checks see only what this start did.
    recorder->requests.clear();
    engine::Debug::ClearLines();
    DumpLogic::DumpList();
    return RunUntil([&] { return data().CheckLoadDumpComplete(); }, 20) && Settle();
  }
  void SetServerCopy(const std::string& key, int64_t v, const std::string& rows) {
    // Written straight into the store, so the recorder sees no upload and Uploaded() is not misled
    // by it.
    ASSERT_TRUE(localServer->store().SaveDumps(account, {localserver::DumpRecord{key, v, rows}}, kStartMs / 1000));
  }
  std::string ServerRows(const std::string& key) {
    const auto stored = localServer->store().LoadDumps(account, {key});
    // Empty text stands for a missing record as well as for one with empty rows.
    return stored.empty() ? std::string() : stored[0].data;
  }
  // Looks through the save requests since the recorder was last cleared; one that carries the key
  // is enough.
  bool Uploaded(const std::string& key) {
    for (const auto& save : recorder->To("data/dump/save")) {
      const auto keys = KeysOf(SavedRecords(save));
      if (std::find(keys.begin(), keys.end(), key) != keys.end()) return true;
    }
    return false;
  }

  int64_t version = 0;
};

TEST_F(RecordRoadTest, AnEmptyServerCopyOfThePlayerLeavesTheGoodLocalOne) {
  const std::string rowsBefore = DumpRows("Player");
  // The copy is newer and parses well but has no row, so neither its version nor a parse error can
  // decide the case.
  SetServerCopy("Player", version + 100, "[]");
  ASSERT_TRUE(Restart());

  EXPECT_TRUE(LogContains("[DumpData] Empty Server Data, the local copy stays : Player"));
  ASSERT_NE(data().PlayerData(), nullptr);
  // Restart reset the record and the server's copy has no rows, so level 7 can only come from the
  // local file.
  EXPECT_EQ(data().PlayerData()->Level, 7);
  EXPECT_EQ(data().PlayerData()->Name_Player, "Mia");
  EXPECT_EQ(DumpRows("Player"), rowsBefore) << "the local file keeps its rows";
  EXPECT_EQ(StandInPopup::Find("CheckError_Data"), nullptr);
  EXPECT_FALSE(DumpLogic::IsServerCopyHeld("Player"));

  // The local copy goes back to the server as usual.
  server().AllSave();
  ASSERT_TRUE(Settle());
  EXPECT_NE(ServerRows("Player").find("\"Level\":7"), std::string::npos) << ServerRows("Player");
}

TEST_F(RecordRoadTest, AnUnreadableServerCopyGoesOnWithTheLocalCopyOrHoldsTheDefaults) {
  // The text breaks off inside a row and has a word where Index needs a number.
  const std::string junk = R"([{"Index":"one","CookwareLv":)";
  SetServerCopy("Cookware", version + 100, junk);
  ASSERT_TRUE(Restart()) << "start-up reaches the town";
  EXPECT_TRUE(LogContains("[DumpData] Unreadable Server Data : Cookware"));
  EXPECT_EQ(data().Client_CookwareList.front()->CookwareLv, 8) << "the local copy";
  // A usable local copy means no hold, so the save that follows may replace the unreadable rows on
  // the server.
  EXPECT_FALSE(DumpLogic::IsServerCopyHeld("Cookware"));
  server().AllSave();
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(Uploaded("Cookware"));
  EXPECT_NE(ServerRows("Cookware").find("\"CookwareLv\":8"), std::string::npos);

  // Without a local copy the default rows stand, and they never go over the server's copy.
  RunFor(0.3);
  // With the file gone and the server's copy unreadable, neither side can supply rows.
  ASSERT_TRUE(files().DeleteFile(DumpFile("Cookware")));
  SetServerCopy("Cookware", version + 200, junk);
  ASSERT_TRUE(Restart());
  EXPECT_TRUE(LogContains("[DumpData] No usable copy, default rows : Cookware"));
  EXPECT_NE(data().Client_CookwareList.front()->CookwareLv, 8);
  EXPECT_TRUE(DumpLogic::IsServerCopyHeld("Cookware"));
  // Three kinds of save are tried: this one record, all records, and the comparing save. While the
  // copy is held, none of them may send Cookware.
  data().Save(StorableDataType::Cookware, true);
  server().AllSave();
  server().CompareSave(false);
  RunFor(0.5);
  ASSERT_TRUE(Settle());
  EXPECT_FALSE(Uploaded("Cookware"));
  // Other kinds did go up, so Cookware is absent because of the hold and not because saving had
  // stopped.
  EXPECT_FALSE(recorder->To("data/dump/save").empty());
  EXPECT_EQ(ServerRows("Cookware"), junk);
  // The default rows must stay off the disk too, or a later start would find them there as a local
  // copy.
  EXPECT_FALSE(files().Exists(DumpFile("Cookware")));
}

TEST_F(RecordRoadTest, ASaveAskedForDuringTheDownloadIsSupersededByTheServerCopy) {
  // The server gets the same rows the device has, so the version is what tells the two copies
  // apart at the end.
  const std::string rows = data().ListToJsonString(StorableDataType::Fairy);
  SetServerCopy("Fairy", version + 100, rows);
  // The same clearing as in Restart, but without its wait for completion, which could not end
  // while the load reply is kept back.
  for (const auto& info : RecordCatalog::Kinds()) info.reset(data());
  OxtelService::DumpLists.clear();
  data().ClearRecordCompletionFlags();
  engine::Debug::ClearLines();
  // Set before the list is asked for, so the load reply cannot slip through first.
  losing->held = {"data/dump/load"};
  DumpLogic::DumpList();
  ASSERT_TRUE(RunUntil([&] { return losing->HeldReplies() > 0; }, 20));
  // The hold also covers a copy that is still on its way, not only one that failed to read.
  ASSERT_TRUE(DumpLogic::IsServerCopyHeld("Fairy"));
  data().Save(StorableDataType::Fairy, true);
  EXPECT_TRUE(LogContains("[DumpSave] Hold Fairy : the server copy is not taken in"));
  // Clearing the filter lets later loads pass; ReleaseHeld then delivers the replies already
  // caught.
  losing->held.clear();
  losing->ReleaseHeld();
  ASSERT_TRUE(RunUntil([&] { return data().CheckLoadDumpComplete(); }, 20));
  EXPECT_TRUE(LogContains("[DumpSave] Fairy : the save asked during the download is superseded by the server copy"));
  // The file carries the server's version, so the save asked for meanwhile left no version of its
  // own.
  EXPECT_EQ(ReadDump("Fairy").version, version + 100);
  EXPECT_EQ(DumpRows("Fairy"), rows);
}

// Owned furniture saved with members that do not read (a held count "abc", owned "maybe") is damaged:
// the server's copy is taken, and the table stays owned on both sides.
TEST_F(RecordRoadTest, ADamagedLocalFurnitureRecordTakesTheServersCopy) {
  auto table = std::make_shared<Json_Client_Furniture>();
  table->Index = 1018;
  table->CodeName = "Table_03";
  table->HeldQty = 1;
  table->TotalQty = 1;
  table->Owned = true;
  data().Client_FurnitureList = {table};
  data().Save(StorableDataType::Furniture, true);
  ASSERT_TRUE(Settle());
  // The furniture rows are unpacked before the search, unlike the player and cookware rows, which
  // are searched as stored.
  ASSERT_NE(engine::Compression::DeCompression(ServerRows("Furniture")).find("Table_03"), std::string::npos);
  const DumpData local = ReadDump("Furniture");
  // Only HeldQty and Owned are spoiled. The version stays that of the good file, so the damage,
  // not a newer version, has to cause the download.
  WriteDump("Furniture", "Furniture",
            R"([{"Index":1018,"CodeName":"Table_03","HeldQty":"abc","Notice":0,"Owned":"maybe","LibraryNotice":0,"TotalQty":1,"SelectedQty":0}])",
            local.version);
  ASSERT_TRUE(Restart());

  bool downloaded = false;
  for (const auto& load : recorder->To("data/dump/load"))
    for (const auto& key : FormKeys(load)) downloaded |= key == "Furniture";
  EXPECT_TRUE(downloaded);
  ASSERT_EQ(data().Client_FurnitureList.size(), 1u);
  EXPECT_TRUE(data().Client_FurnitureList[0]->Owned);
  EXPECT_EQ(data().Client_FurnitureList[0]->HeldQty, 1);
  EXPECT_NE(DumpRows("Furniture").find(R"("Owned":true)"), std::string::npos);
  // Uploading again shows that the repaired record, not a default or half-read one, goes back to
  // the server.
  server().AllSave();
  ASSERT_TRUE(Settle());
  const std::string onServer = engine::Compression::DeCompression(ServerRows("Furniture"));
  EXPECT_NE(onServer.find(R"("HeldQty":1)"), std::string::npos) << onServer;
  EXPECT_NE(onServer.find(R"("Owned":true)"), std::string::npos) << "the table is still owned on the server";
}

TEST_F(RecordRoadTest, ADamagedLocalPlayerRecordTakesTheServersCopy) {
  const DumpData local = ReadDump("Player");
  std::string rows = local.data;
  const std::size_t at = rows.find("\"Level\":7");
  ASSERT_NE(at, std::string::npos);
  // The 9 is the length of the replaced text, quotes and colon included. The new number is one
  // above the largest signed 64-bit value, so it is valid JSON that does not fit the member.
  rows.replace(at, 9, "\"Level\":9223372036854775808");
  WriteDump("Player", "Player", rows, local.version);
  ASSERT_TRUE(Restart());

  EXPECT_TRUE(LogContains("[PlayerData] Damaged Local Data : the server's copy is taken"));
  bool downloaded = false;
  for (const auto& load : recorder->To("data/dump/load"))
    for (const auto& key : FormKeys(load)) downloaded |= key == "Player";
  EXPECT_TRUE(downloaded);
  EXPECT_EQ(data().PlayerData()->Level, 7);
  EXPECT_EQ(data().PlayerData()->Name_Player, "Mia");
  EXPECT_NE(DumpRows("Player").find("\"Level\":7"), std::string::npos);
  server().AllSave();
  ASSERT_TRUE(Settle());
  EXPECT_NE(ServerRows("Player").find("\"Level\":7"), std::string::npos) << "level 7 never becomes 1";
}

}  // namespace
