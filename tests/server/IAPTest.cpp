// Package grants: the product table, what an obtained package changes, the benefits, and buying
// through the store stand-in (granted only on a completed purchase, once per purchase).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/popups/StandInPopup.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "engine/io/FileSystem.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Store.h"
#include "engine/platform/StoreReceipt.h"
#include "support/StoreKeys.h"
#include "support/EngineFixture.h"
#include "server/IAPManager.h"
#include "state/records/Json_Client_Cookware_Pass.h"
#include "state/records/Json_Client_IAPSpecialPack.h"
#include "state/records/Json_Client_Player.h"
#include "state/records/Json_Client_SeasonPass.h"
#include "state/records/Json_Client_ShopPackage.h"
#include "support/GameFixture.h"

namespace {

using engine::platform::PurchaseOutcome;
using engine::platform::Store;
using engine::platform::StoreProduct;

TEST(IAPProducts, NumbersAndIdsMapBothWays) {
  struct Case {
    int32_t idx;
    const char* id;
  };
  // The number cannot be worked out from the text of the id: 12001 is cookware2 while 7012 is
  // partnerslot3. Both directions therefore have to agree on a table.
  const Case cases[] = {{1000, "morvantle.starter.1"},       {1002, "morvantle.pack.adfree"},
                        {1009, "morvantle.pack.bonfire"},    {2014, "morvantle.pack.recipeweekly"},
                        {3004, "morvantle.furniture.halloween25"}, {5002, "morvantle.costume.spring2"},
                        {6001, "morvantle.remodel.catworld"}, {7012, "morvantle.customize.partnerslot3"},
                        {10000, "morvantle.pass.seasonmanco"}, {11000, "morvantle.pass.level"},
                        {12001, "morvantle.pass.cookware2"}, {13002, "morvantle.special.remodel3"}};
  for (const Case& c : cases) {
    EXPECT_EQ(IAPManager::GetProductId(c.idx), c.id);
    EXPECT_EQ(IAPManager::GetClientDataWithProductId(c.id), c.idx) << c.id;
  }
  // Currency ids give the numbers 1 to 6, but asking for the id of such a number gives an empty
  // string. Code that starts from a number cannot reach these products through GetProductId.
  for (int n = 1; n <= 6; ++n) {
    EXPECT_EQ(IAPManager::GetProductId(n), "") << "currency products are known only the other way";
    EXPECT_EQ(IAPManager::GetClientDataWithProductId("morvantle.cash." + std::to_string(n)), n);
  }
  // Event products have their own lookup, and its numbers overlap the ordinary ones: 10000 is
  // sunflower1 here but the season pass in GetProductId. A number in this range is ambiguous
  // unless the caller knows which table it belongs to.
  EXPECT_EQ(IAPManager::GetEventProductId(10000), "morvantle.event.sunflower1");
  EXPECT_EQ(IAPManager::GetEventProductId(10007), "morvantle.event.hopi4");
  EXPECT_EQ(IAPManager::GetEventProductId(10015), "morvantle.event.circus_4");
  EXPECT_EQ(IAPManager::GetEventProductId(10016), "");
  EXPECT_EQ(IAPManager::GetClientDataWithProductId("morvantle.event.circus_2"), 10013);
  // Zero stands for an unknown id. The whole id has to match: a bare prefix, another first part or
  // a currency number past 6 finds nothing.
  for (const char* unknown : {"", "morvantle.cash.7", "morvantle.pack", "other.pack.adfree", "morvantle.event.none"})
    EXPECT_EQ(IAPManager::GetClientDataWithProductId(unknown), 0) << unknown;
  EXPECT_EQ(IAPManager::GetProductId(1010), "");
  EXPECT_TRUE(IAPManager::IsIncludeContent(1002));
  EXPECT_TRUE(IAPManager::IsIncludeContent(1006));
  EXPECT_FALSE(IAPManager::IsIncludeContent(1003));
}

// Each test gets a small, fully known set of records: ten package rows, one player, and one row
// each for the cookware pass, the special pack and the season pass. Tests change these rows
// directly and then look at what a purchase did to them.
class IAPTest : public testing_support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    data().SetupPath();
    // Static packages 1002 .. 1011 and player rows with one purchase left each, in another order.
    data().Model_ShopPackageList.clear();
    for (int idx = 1002; idx <= 1011; ++idx) {
      Json_Model_ShopPackage row;
      row.Index = idx;
      row.CodeName = "Package_" + std::to_string(idx);
      data().Model_ShopPackageList.push_back(row);
    }
    data().Client_ShopPackageList.clear();
    // The player's rows run from 1011 down to 1002, against the rising static list. Code that used
    // a position from one list in the other would hit the wrong row: position 0 is 1002 in the
    // first and 1011 in the second.
    for (int idx = 1011; idx >= 1002; --idx) data().Client_ShopPackageList.push_back(Package(idx, 1, 0));
    data().Client_PlayerList = {std::make_shared<Json_Client_Player>()};
    auto pass = std::make_shared<Json_Client_Cookware_Pass>();
    pass->Index = 12000;
    // Five flags in one string, separated by slashes. The capital letters are deliberate test
    // data, since a later test expects the whole string back in lower case.
    pass->Purcahsed = "False/False/False/False/False";
    data().Client_Cookware_PassList = {pass};
    auto special = std::make_shared<Json_Client_IAPSpecialPack>();
    special->Index = 14000;
    special->Purchased = "false/false/false/false/false/false/false/false/false";
    data().Client_IAPSpecialPackList = {special};
    auto season = std::make_shared<Json_Client_SeasonPass>();
    season->Index = 10000;
    data().Client_SeasonPassList = {season};
    StandInPopup::Register("IAPOpen");
    // Analytics and Store keep their state in statics that outlive a test. Clearing them here lets
    // tests compare exact totals, such as three requests or three revenue events.
    engine::platform::Analytics::Clear();
    Store::Clear();
  }
  // Buy is the number of purchases left, so 1 means still for sale and 0 means bought.
  static std::shared_ptr<Json_Client_ShopPackage> Package(int32_t idx, int32_t buy, int32_t state) {
    auto p = std::make_shared<Json_Client_ShopPackage>();
    p->Index = idx;
    p->Buy = buy;
    p->State = state;
    return p;
  }
  DataManager& data() { return Managers::Data(); }
  IAPManager& iap() { return Managers::IAP(); }
  // The returned pointer shares the row held in the player's list, so writing through it changes
  // the data that IAPManager reads.
  std::shared_ptr<Json_Client_ShopPackage> Row(int32_t idx) { return DataFinder::Shop().FindClientShopPackageBy(idx); }
};

TEST_F(IAPTest, TheAdvertFreePackageIsOwnedAndOffersTheNextOne) {
  int completions = 0;
  // Setting the member directly skips the store and tests the grant alone. CompletePurchase runs
  // the completion once and then empties it, so a later purchase cannot run it again.
  iap()._callback = [&] { ++completions; };
  iap().CompletePurchase("morvantle.pack.adfree");
  EXPECT_EQ(Row(1002)->Buy, 0);
  EXPECT_TRUE(iap().Apply_RemoveAD);
  EXPECT_TRUE(iap()._removeAD) << "the idle advert check reads the same benefit";
  EXPECT_FALSE(iap().Apply_CatDay_Buff);
  EXPECT_EQ(Row(1006)->State, 1) << "the balloon offer will not be made after adverts";
  // The purchase only notes which package to offer next. OpenIAPPopup passes that number to the
  // popup and sets it back to 0, so the same offer is not made twice.
  EXPECT_EQ(iap()._nextPackageIdx, 1005);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(iap()._callback);

  iap().OpenIAPPopup();
  RunFrames(3);
  StandInPopup* offer = StandInPopup::Find("IAPOpen");
  ASSERT_NE(offer, nullptr);
  // The first argument is the package number and the second a function, so the template types must
  // match what the popup was opened with.
  EXPECT_EQ(std::get<0>(offer->InitArgs<int32_t, std::function<void()>>(0)), 1005);
  EXPECT_EQ(iap()._nextPackageIdx, 0);
}

TEST_F(IAPTest, BenefitsFollowTheRowsOfTheSameNumber) {
  Row(1003)->Buy = 0;
  // A row counts as owned at 0 and also below it, so the test for a benefit must not be an exact
  // comparison with 0.
  Row(1007)->Buy = -1;
  Row(1011)->Buy = 0;
  iap().Apply_IAPProduct();
  EXPECT_TRUE(iap().Apply_CatDay_Buff);
  EXPECT_TRUE(iap().Apply_NPC_Police);
  EXPECT_TRUE(iap().Apply_RemodelFeverDouble);
  // The rows of the other five benefits still have one purchase left, so those benefits stay off:
  // three changed rows give exactly three benefits.
  EXPECT_FALSE(iap().Apply_RemoveAD || iap().Apply_AutoBalloon || iap().Apply_NPC_TipCollector ||
               iap().Apply_FurnitureBreak || iap().Apply_RemodelChurDouble);
  iap().ApplyInit();
  EXPECT_FALSE(iap().Apply_CatDay_Buff || iap().Apply_NPC_Police || iap().Apply_RemodelFeverDouble);
}

TEST_F(IAPTest, TheSecondCookwarePassSetsItsElementInLowerCase) {
  iap().CompletePurchase("morvantle.pass.cookware2");
  // All five elements are rewritten in lower case, though only the last one changes its value. The
  // second pass sets index 4 and the first sets index 1, so an element is not simply the number of
  // the pass.
  EXPECT_EQ(data().Client_Cookware_PassList[0]->Purcahsed, "false/false/false/false/true");
  iap().CompletePurchase("morvantle.pass.cookware1");
  // The element set by the earlier purchase is kept; a grant changes its own place and copies the
  // others.
  EXPECT_EQ(data().Client_Cookware_PassList[0]->Purcahsed, "false/true/false/false/true");
  iap().CompletePurchase("morvantle.special.remodel3");
  // Product 13002 is granted in the row numbered 14000, so the row is not found by the product's
  // number. It sets index 8, and the second special sets index 5.
  EXPECT_EQ(data().Client_IAPSpecialPackList[0]->Purchased, "false/false/false/false/false/false/false/false/true");
  data().Client_IAPSpecialPackList[0]->Purchased = "";
  iap().CompletePurchase("morvantle.special.remodel2");
  // The list grows only as far as the element being set: index 5 gives six elements, not the nine
  // the row had before.
  EXPECT_EQ(data().Client_IAPSpecialPackList[0]->Purchased, "false/false/false/false/false/true")
      << "a short list is filled up";
  iap().CompletePurchase("morvantle.pass.seasonmanco");
  EXPECT_TRUE(data().Client_SeasonPassList[0]->PassPurchase);
}

TEST_F(IAPTest, CurrencyAndEventProductsChangeNoPackageRow) {
  // This row lies in the range of the event numbers, 10000 to 10015, where package and event
  // numbers could be confused. It must stay as it is, like the ten others.
  data().Client_ShopPackageList.push_back(Package(10001, 1, 0));
  std::vector<int32_t> before;
  for (const auto& r : data().Client_ShopPackageList) before.push_back(r->Buy);
  int completions = 0;
  for (const char* id : {"morvantle.cash.3", "morvantle.event.circus_2", "unknown.product"}) {
    // Both members are set again in each round because CompletePurchase uses them up.
    iap()._callback = [&] { ++completions; };
    iap()._purchaseProduct = StoreProduct{id, 1.99, "EUR", "x"};
    iap().CompletePurchase(id);
  }
  std::vector<int32_t> after;
  for (const auto& r : data().Client_ShopPackageList) after.push_back(r->Buy);
  EXPECT_EQ(after, before);
  // The completion runs and revenue is reported in all three rounds, even for the id that no table
  // knows. Neither one proves that a package was granted.
  EXPECT_EQ(completions, 3);
  EXPECT_EQ(engine::platform::Analytics::Count("purchase_revenue"), 3);
  EXPECT_FALSE(iap()._purchaseProduct);
}

TEST_F(IAPTest, TheCatDaySaleIsOfferedOnceAfterTheCatDayPack) {
  iap().CompletePurchase("morvantle.pack.808");
  EXPECT_EQ(iap()._nextPackageIdx, 1004);
  // The flag is stored in the player's record, so it remains after the offer number has been
  // taken.
  EXPECT_TRUE(data().PlayerData()->IAP_Open_ADSale_Catday);
  // The offer is cleared and row 1003 put back on sale, so the second purchase starts much like
  // the first. The flag is still set, and no new offer is noted.
  iap()._nextPackageIdx = 0;
  Row(1003)->Buy = 1;
  iap().CompletePurchase("morvantle.pack.808");
  EXPECT_EQ(iap()._nextPackageIdx, 0);
}

TEST_F(IAPTest, AStorePurchaseThatDoesNotCompleteGrantsNothingAndDropsItsCompletion) {
  Store::SetProducts({{"morvantle.pack.officer", 4.99, "USD", "Officer"}, {"morvantle.pack.coin", 2.49, "EUR", "Coins"}});
  int completions = 0;
  Store::SetOutcome("morvantle.pack.officer", PurchaseOutcome::Cancelled);
  // True means that the purchase was started, not that it succeeded; the outcome arrives with the
  // next frame. While it is open a second call returns false, and its completion is not kept.
  ASSERT_TRUE(iap().ObtainPackage("morvantle.pack.officer", [&] { ++completions; }));
  EXPECT_FALSE(iap().ObtainPackage("morvantle.pack.coin", [&] { ++completions; })) << "one purchase at a time";
  RunFrames(1);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(Row(1007)->Buy, 1);
  // A completion left behind here would run at the end of the next purchase and report success for
  // one that was cancelled.
  EXPECT_FALSE(iap()._callback);
  EXPECT_FALSE(iap().isPurchasing());
  Store::SetOutcome("morvantle.pack.officer", PurchaseOutcome::Failed, "declined");
  iap().ObtainPackage("morvantle.pack.officer", [&] { ++completions; });
  RunFrames(1);
  EXPECT_EQ(completions, 0);
  EXPECT_TRUE(LogContains("[IAP] Purchase Failed : morvantle.pack.officer declined"));

  // An unknown product fails in the store.
  iap().ObtainPackage("morvantle.pack.nothing", [&] { ++completions; });
  RunFrames(1);
  EXPECT_EQ(completions, 0);
  // Three answers for cancelled, failed and unknown. The refused coin purchase is in neither list,
  // so it did not reach the store.
  ASSERT_EQ(Store::Answers().size(), 3u);
  EXPECT_EQ(Store::Answers().back().error, "unknown product");
  EXPECT_EQ(Store::Requested().size(), 3u);
  EXPECT_TRUE(Store::Unfinished().empty());

  // Completed, but with no server to check it: nothing is granted and the purchase stays in the
  // store for a later start.
  Store::SetOutcome("morvantle.pack.officer", PurchaseOutcome::Complete);
  iap().ObtainPackage("morvantle.pack.officer", [&] { ++completions; });
  RunFrames(1);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(Row(1007)->Buy, 1);
  // The manager is ready for another purchase although the store still holds this one. Being
  // unfinished in the store and being in progress in the manager are separate states.
  EXPECT_FALSE(iap().isPurchasing());
  ASSERT_EQ(Store::Unfinished().size(), 1u);
  EXPECT_EQ(Store::Unfinished()[0].productId, "morvantle.pack.officer");
}

// The host is created in the test body because a plain TEST has no fixture; the store's answers
// are delivered by its frames.
TEST(StoreStandIn, AnswersComeInALaterFrameWithTheirOwnTransactions) {
  engine::HostOptions options;
  engine::Host host(options);
  Store::SetProducts({{"p", 1, "USD", "P"}});
  std::vector<engine::platform::PurchaseResult> got;
  Store::Purchase("p", "7", [&](const engine::platform::PurchaseResult& r) { got.push_back(r); });
  Store::Purchase("p", "7", [&](const engine::platform::PurchaseResult& r) {
    got.push_back(r);
    Store::Purchase("p", "7", [&](const engine::platform::PurchaseResult& again) { got.push_back(again); });
  });
  EXPECT_EQ(Store::Pending(), 2);
  EXPECT_TRUE(got.empty());
  host.RunFrames(1);
  ASSERT_EQ(got.size(), 2u);
  // No outcome was set, so a known product completes by default.
  EXPECT_EQ(got[0].outcome, PurchaseOutcome::Complete);
  EXPECT_EQ(got[0].account, "7");
  // Product and account are the same for both, so the transaction id is the only thing that tells
  // two such purchases apart.
  EXPECT_NE(got[0].transactionId, got[1].transactionId);
  EXPECT_EQ(Store::Pending(), 1) << "a purchase started by an answer waits for the next frame";
  host.RunFrames(1);
  ASSERT_EQ(got.size(), 3u);
  // Without a product id the outcome applies to any product. A cancelled purchase gets no
  // transaction id, so code must check the outcome before using it.
  Store::SetOutcome(PurchaseOutcome::Cancelled);
  Store::Purchase("p", "7", [&](const engine::platform::PurchaseResult& r) { got.push_back(r); });
  host.RunFrames(1);
  EXPECT_EQ(got.back().outcome, PurchaseOutcome::Cancelled);
  EXPECT_TRUE(got.back().transactionId.empty());
}

TEST(StoreStandIn, KeepsEachCompletedPurchaseWithItsReceiptUntilTheGameFinishesIt) {
  testing_support::TempDir dir;
  const std::string state = dir.path() + "/Store/Purchases.json";
  const std::string key = testing_support::StoreSigningKey();
  const std::string publicKey = engine::platform::PublicKeyOf(key);
  const std::string foreign = engine::platform::PublicKeyOf(testing_support::kForeignSigningKey);
  ASSERT_FALSE(publicKey.empty());
  std::vector<engine::platform::PurchaseResult> got;
  {
    // Each block with its own Host is one run of the game, ended by the closing brace. Products
    // and keys are set anew in a run that needs them; the state file is what carries purchases
    // from one run to the next.
    engine::Host host{engine::HostOptions{}};
    Store::SetProducts({{"p", 1, "USD", "P"}, {"q", 2, "USD", "Q"}});
    Store::SetSigningKey(key);
    Store::SetStateFile(state);
    for (const char* id : {"p", "q"}) Store::Purchase(id, "7", [&](const engine::platform::PurchaseResult& r) { got.push_back(r); });
    // The outcome for "q" is set after its purchase was started and still takes effect, because it
    // is looked up when the answer is made.
    Store::SetOutcome("q", PurchaseOutcome::Cancelled);
    host.RunFrames(1);
    ASSERT_EQ(got.size(), 2u);
    // A reference into the vector: adding to got while tx is in use could move the elements and
    // leave it dangling.
    const std::string& tx = got[0].transactionId;
    EXPECT_EQ(tx.size(), 32u) << "128 random bits in hex";
    // The checks below change one thing at a time, the key, the account or the product, and each
    // change alone must make the receipt invalid.
    EXPECT_TRUE(engine::platform::VerifyReceipt(publicKey, "7", "p", tx, got[0].receipt));
    EXPECT_FALSE(engine::platform::VerifyReceipt(foreign, "7", "p", tx, got[0].receipt)) << "another store's key";
    EXPECT_FALSE(engine::platform::VerifyReceipt(publicKey, "8", "p", tx, got[0].receipt)) << "another account";
    EXPECT_FALSE(engine::platform::VerifyReceipt(publicKey, "7", "q", tx, got[0].receipt)) << "another product";
    EXPECT_FALSE(engine::platform::VerifyReceipt(key, "7", "p", tx, got[0].receipt)) << "a private key checks nothing";
    EXPECT_TRUE(got[1].receipt.empty()) << "a cancelled purchase has no receipt";
    ASSERT_EQ(Store::Unfinished().size(), 1u) << "only the completed one";
  }
  // The next run (a restart, or a crash before the game finished it) still lists it, for its
  // account only.
  {
    engine::Host host{engine::HostOptions{}};
    Store::SetProducts({{"p", 1, "USD", "P"}});
    // The key is set before the state file in every run. Kept purchases count only when their
    // receipts fit the key, so keep this order.
    Store::SetSigningKey(key);
    Store::SetStateFile(state);
    EXPECT_TRUE(Store::Unfinished("8").empty());
    // An empty account matches no purchase. It is not the same as calling Unfinished without an
    // argument, which lists the purchases of all accounts.
    EXPECT_TRUE(Store::Unfinished("").empty());
    const auto unfinished = Store::Unfinished("7");
    ASSERT_EQ(unfinished.size(), 1u);
    EXPECT_EQ(unfinished[0].productId, "p");
    EXPECT_EQ(unfinished[0].account, "7");
    EXPECT_EQ(unfinished[0].transactionId, got[0].transactionId);
    EXPECT_EQ(unfinished[0].receipt, got[0].receipt);
    // Buying the same product again while the first purchase is open is allowed and gives a
    // second, separate entry.
    Store::Purchase("p", "7", [&](const engine::platform::PurchaseResult& r) { got.push_back(r); });
    host.RunFrames(1);
    ASSERT_EQ(got.size(), 3u);
    EXPECT_NE(got[2].transactionId, got[0].transactionId);
    // Finish removes one transaction and reports whether it found it, so a repeated or unknown id
    // gives false and changes nothing.
    EXPECT_TRUE(Store::Finish(got[0].transactionId));
    EXPECT_FALSE(Store::Finish(got[0].transactionId));
    EXPECT_FALSE(Store::Finish("TX-unknown"));
  }
  {
    engine::Host host{engine::HostOptions{}};
    Store::SetSigningKey(key);
    Store::SetStateFile(state);
    const auto unfinished = Store::Unfinished();
    ASSERT_EQ(unfinished.size(), 1u);
    // Only the second purchase is left, so the removal made by Finish was written to the file in
    // the run before.
    EXPECT_EQ(unfinished[0].transactionId, got[2].transactionId);
  }
  // A store that signs with another key does not take these purchases for its own.
  {
    engine::Host host{engine::HostOptions{}};
    // One purchase is still in the file, but its receipt was signed with the other key, so the
    // list comes back empty.
    Store::SetSigningKey(testing_support::kForeignSigningKey);
    Store::SetStateFile(state);
    EXPECT_TRUE(Store::Unfinished().empty());
  }
}

// A kept purchase that names no account is no purchase of the store: it is dropped when the file is
// read, whatever its receipt, and no account is given it.
TEST(StoreStandIn, AKeptPurchaseThatNamesNoAccountIsDroppedForEveryAccount) {
  testing_support::TempDir dir;
  const std::string state = dir.path() + "/Store/Purchases.json";
  const std::string key = testing_support::StoreSigningKey();
  engine::FileSystem disk;
  ASSERT_TRUE(disk.CreateDirectory(dir.path() + "/Store"));
  // Three kept purchases: TX1 has no account field, TX2 has an empty account, and TX3 belongs to
  // account 7. TX2 carries a receipt correctly signed for the empty account, so a valid signature
  // alone does not save an entry.
  ASSERT_TRUE(disk.WriteAllText(
      state, R"({"device":"0a0b0c0d0e0f1011","transactions":2,"unfinished":[)"
             R"({"product":"p","transaction":"TX1.0a0b0c0d0e0f1011","receipt":"5b3fc2da3d1326c779aacd941097184c6f9eb3a23685ed4c2a223eb8a2379c06"},)"
             R"({"account":"","product":"p","transaction":"TX2.0a0b0c0d0e0f1011","receipt":")" +
                 engine::platform::SignReceipt(key, "", "p", "TX2.0a0b0c0d0e0f1011") +
                 R"("},{"account":"7","product":"p","transaction":"TX3.0a0b0c0d0e0f1011","receipt":")" +
                 engine::platform::SignReceipt(key, "7", "p", "TX3.0a0b0c0d0e0f1011") + R"("}]})"));
  {
    engine::Host host{engine::HostOptions{}};
    Store::SetSigningKey(key);
    Store::SetStateFile(state);
    ASSERT_EQ(Store::Unfinished().size(), 1u) << "only the purchase made for an account";
    EXPECT_TRUE(Store::Unfinished("").empty());
    EXPECT_TRUE(Store::Unfinished("8").empty());
    const auto mine = Store::Unfinished("7");
    ASSERT_EQ(mine.size(), 1u);
    EXPECT_EQ(mine[0].transactionId, "TX3.0a0b0c0d0e0f1011");
  }
  {
    // A second run reads the file as the first one left it and must reach the same result: one
    // purchase, for account 7.
    engine::Host host{engine::HostOptions{}};
    Store::SetSigningKey(key);
    Store::SetStateFile(state);
    EXPECT_TRUE(Store::Unfinished("8").empty());
    ASSERT_EQ(Store::Unfinished().size(), 1u) << "the file keeps only that one";
  }
}

}  // namespace
