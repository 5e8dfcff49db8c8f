// The static-table download against the local server: the table list, the comparison with the
// list kept from the last start, and the one "model/detail" for the changed tables.
#include "SyncFixture.h"

#include <algorithm>

#include "core/popups/StandInPopup.h"

namespace {

using testing_support::FormKeys;
using testing_support::TableStepTest;

// Runs whole client starts against a local server and judges each by the detail requests it sent,
// the tables it bound and the list it kept on disk. The kept list and the table cache files
// outlive a start, so a second start within one test works on what the first one left. The tests
// use this by changing a server table, a cache file or the kept list between two starts and then
// checking which table keys are asked for.
class ModelDownloadTest : public TableStepTest {
 protected:
  std::vector<engine::net::HttpRequest> Details() const { return recorder->To("model/detail"); }
  // Keeps the order of the server's own list, because the result is compared element by element
  // with the keys of the sent form.
  std::vector<std::string> KnownServerKeys() {
    std::vector<std::string> keys;
    for (const auto& t : localserver::Tables(serverContent.path() + "/tables").List())
      if (data().HasModelKey(t.key)) keys.push_back(t.key);
    return keys;
  }
};

// The extra table separates two counts: the request names just the tables the client knows, while
// the kept list has one entry more. No cache file is written for the extra one.
TEST_F(ModelDownloadTest, AFirstStartDownloadsEveryKnownTableInOneRequest) {
  WriteServerTable("Quest", "[]");  // a table this client has no rows for
  Start();
  ASSERT_EQ(recorder->To("model/list").size(), 1u);
  const auto details = Details();
  ASSERT_EQ(details.size(), 1u);
  EXPECT_EQ(FormKeys(details[0]), KnownServerKeys());
  EXPECT_EQ(FormKeys(details[0]).size(), ModelCatalog::Tables().size());
  EXPECT_TRUE(AllBound());
  EXPECT_TRUE(LogContains("Multiple Model Success\t"));
  // The kept list names every table of the server, unknown ones too.
  EXPECT_EQ(OxtelService::ModelLists.size(), ModelCatalog::Tables().size() + 1);
  std::vector<ModelList> kept;
  ASSERT_TRUE(engine::json::FromJson(*files().ReadAllText(data().ModelPath + "/Json_ModelList.json"), kept));
  EXPECT_EQ(kept.size(), ModelCatalog::Tables().size() + 1);
  EXPECT_FALSE(files().Exists(data().ModelPath + "/Json_Model_Quest.json"));
}

// The first start fills the cache and the kept list; without it the second start would have
// nothing to compare with and would download again.
TEST_F(ModelDownloadTest, EqualChecksumsLoadFromTheCacheAndOneChangeDownloadsOneTable) {
  Start();
  ASSERT_TRUE(AllBound());

  // The next start: nothing changed.
  Start();
  EXPECT_TRUE(Details().empty());
  EXPECT_TRUE(AllBound());

  // One table changed on the server.
  WriteServerTable("Cookware", R"([{"Index":1,"CodeName":"Grill_Changed"}])");
  Start();
  const auto details = Details();
  ASSERT_EQ(details.size(), 1u);
  EXPECT_EQ(FormKeys(details[0]), (std::vector<std::string>{"Cookware"}));
  EXPECT_TRUE(AllBound());
  ASSERT_EQ(data().Model_CookwareList.size(), 1u);
  EXPECT_EQ(data().Model_CookwareList[0].CodeName, "Grill_Changed");

  // A table the kept list does not name counts as changed.
  std::vector<ModelList> kept = OxtelService::ModelLists;
  // The entry is removed from a copy and the copy is written to the file, so the in-memory list
  // stays as it was and the next start finds the gap on disk.
  kept.erase(std::remove_if(kept.begin(), kept.end(), [](const ModelList& m) { return m.key == "Tutorial"; }),
             kept.end());
  ASSERT_TRUE(files().WriteAllText(data().ModelPath + "/Json_ModelList.json", engine::json::ToJson(kept)));
  Start();
  ASSERT_EQ(Details().size(), 1u);
  EXPECT_EQ(FormKeys(Details()[0]), (std::vector<std::string>{"Tutorial"}));
}

// The kept list still has a matching entry for the deleted file, so the lack of the file alone
// must trigger the download.
TEST_F(ModelDownloadTest, AMissingCacheFileIsFetchedAloneAndANewAccountFetchesAll) {
  Start();
  ASSERT_TRUE(files().DeleteFile(data().ModelPath + "/Json_Model_Furniture.json"));
  Start();
  EXPECT_TRUE(LogContains("File Not Exists Model : Furniture"));
  ASSERT_EQ(Details().size(), 1u);
  EXPECT_EQ(FormKeys(Details()[0]), (std::vector<std::string>{"Furniture"}));
  EXPECT_TRUE(LogContains("Model Success\t"));
  EXPECT_TRUE(AllBound());

  // The cache is complete again at this point, so the full request that follows is due to this
  // flag.
  OxtelService::newID = true;
  Start();
  ASSERT_EQ(Details().size(), 1u);
  EXPECT_EQ(FormKeys(Details()[0]), KnownServerKeys());
}

TEST_F(ModelDownloadTest, AFailedListOrDownloadOpensTheErrorPopup) {
  StandInPopup::Register("CheckError");
  // With the server down before the first start, the list call itself fails; there is no reply
  // body, hence the NULL in the log line.
  localServer->Stop();
  Start();
  EXPECT_TRUE(LogContains("[Comm #"));
  EXPECT_TRUE(LogContains("Fail\tNULL"));
  EXPECT_EQ(LogCount("[Error] Checkerror 0"), 1);
  RunFrames(3);
  EXPECT_TRUE(Managers::UI().IsPopupVisible("CheckError"));
  EXPECT_FALSE(AllBound());
}

TEST_F(ModelDownloadTest, AFailedDownloadKeepsTheOldChecksumSoAGoodStartDownloadsAgain) {
  StandInPopup::Register("CheckError");
  Start();
  ASSERT_TRUE(AllBound());
  // Reads the file afresh on each call, so it shows what a next start would find and not the list
  // in memory. The check inside is an EXPECT because a fatal assertion cannot be used in a
  // function that returns a value.
  auto keptChecksum = [this](const std::string& key) {
    std::vector<ModelList> kept;
    EXPECT_TRUE(engine::json::FromJson(*files().ReadAllText(data().ModelPath + "/Json_ModelList.json"), kept));
    return DumpLogic::FindModelData(kept, key).checksum;
  };
  const auto before = keptChecksum("Cookware");

  WriteServerTable("Cookware", R"([{"Index":1,"CodeName":"Grill_Changed"}])");
  // Just the detail request is lost. The list still arrives, so the new checksum reaches memory
  // while the file must keep the old one; if it were saved now, the next start would take the
  // outdated table for current.
  losing->lost = {"model/detail"};
  Start();
  ASSERT_EQ(Details().size(), 1u);
  EXPECT_NE(DumpLogic::FindModelData(OxtelService::ModelLists, "Cookware").checksum, before);
  EXPECT_EQ(keptChecksum("Cookware"), before) << "the new checksum waits for the table file";

  // The server table is not touched again, so the repeated request rests on the old checksum left
  // in the file.
  losing->lost.clear();
  Start();
  const auto details = Details();
  ASSERT_EQ(details.size(), 1u);
  EXPECT_EQ(FormKeys(details[0]), (std::vector<std::string>{"Cookware"}));
  ASSERT_EQ(data().Model_CookwareList.size(), 1u);
  EXPECT_EQ(data().Model_CookwareList[0].CodeName, "Grill_Changed");
  EXPECT_EQ(keptChecksum("Cookware"), DumpLogic::FindModelData(OxtelService::ModelLists, "Cookware").checksum);

  // And the start after that binds the cache.
  Start();
  EXPECT_TRUE(Details().empty());
  EXPECT_EQ(data().Model_CookwareList[0].CodeName, "Grill_Changed");
}

}  // namespace
