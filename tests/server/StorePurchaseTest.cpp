// A store purchase on its road to the player: the store completes it, the game server checks its
// receipt and keeps the purchase with its diamonds and the records it changes, and only then is it
// granted on the device and finished in the store. A run cut off anywhere on that road (the check
// never sent, its reply lost) leaves it unfinished in the store, and the next start grants it once:
// from the server's records when the server had already granted it.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/Managers.h"
#include "core/popups/StandInPopup.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/ShopDataHandler.h"
#include "engine/io/FileSystem.h"
#include "engine/io/Resources.h"
#include "engine/json/Json.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Store.h"
#include "server/DumpLogic.h"
#include "server/IAPManager.h"
#include "server/PlayerLogic.h"
#include "server/http/HttpManager.h"
#include "state/ReadWriteJsonData.h"
#include "state/records/Json_Client_EventPackage.h"
#include "state/records/Json_Client_ShopPackage.h"
#include "support/FaultProxy.h"
#include "support/SignedInServerFixture.h"

namespace {

using engine::platform::PurchaseOutcome;
using engine::platform::Store;
using testing_support::FaultProxy;

class StorePurchaseTest : public testing_support::SignedInServerTest {
 protected:
  static constexpr const char* kStarter = "morvantle.starter.1";  // 100 diamonds, coins and a sofa
  static constexpr int32_t kStarterIndex = 1000;
  static constexpr const char* kEvent = "morvantle.event.sunflower1";  // event package 10000: tokens and 30 diamonds
  static constexpr int32_t kEventIndex = 10000;
  static constexpr const char* kOfficer = "morvantle.pack.officer";  // package 1007: 30 diamonds

  void SetUp() override {
    SignedInServerTest::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_FALSE(testing_support::StoreSigningKey().empty());
    Store::Clear();
    Store::SetProducts({{kStarter, 2.99, "USD", "starter.1"}, {kEvent, 4.99, "USD", "event.sunflower1"}});
    Store::SetStateFile(dataDir() + "/Store/Purchases.json");
    engine::platform::Analytics::Clear();
    StandInPopup::Register("MailReward");
    LoadTownWithBalance();
    ASSERT_TRUE(Settle());
  }
  bool Settle() { return RunUntil([] { return engine::net::Http::Transport().InFlight() == 0; }, 10); }
  static int32_t BuyLeft() {
    const auto row = DataFinder::Shop().FindClientShopPackageBy(kStarterIndex);
    return row ? row->Buy : -99;
  }
  // The server's copy of the package records: the starter's purchases left.
  int32_t ServerBuyLeft() {
    const auto dumps = server->store().LoadDumps(account, {"ShopPackage"});
    if (dumps.empty()) return -99;
    for (const auto& row : ParseRecordRows<Json_Client_ShopPackage>(dumps[0].data))
      if (row && row->Index == kStarterIndex) return row->Buy;
    return -99;
  }
  static int32_t EventBuyLeft() {
    const auto row = DataFinder::Shop().FindClientEventPackageBy(kEventIndex);
    return row ? row->Buy : -99;
  }
  int32_t ServerEventBuyLeft() {
    const auto dumps = server->store().LoadDumps(account, {"EventPackage"});
    if (dumps.empty()) return -99;
    for (const auto& row : ParseRecordRows<Json_Client_EventPackage>(dumps[0].data))
      if (row && row->Index == kEventIndex) return row->Buy;
    return -99;
  }
  int64_t ServerBalance() { return Ledger().Balance(account).value_or(-1); }
  int Purchases() { return engine::platform::Analytics::Count("purchase_revenue"); }
  static std::string ReadFile(const std::string& path) { return engine::FileSystem().ReadAllText(path).value_or(""); }
  static bool WriteFile(const std::string& path, std::string_view text) {
    engine::FileSystem disk;
    return disk.CreateDirectory(std::filesystem::path(path).parent_path().string()) && disk.WriteAllText(path, text);
  }
};

TEST_F(StorePurchaseTest, ACompletedPurchaseIsGrantedOnceTheServerHasCheckedIt) {
  ASSERT_EQ(BuyLeft(), 1);
  int completions = 0;
  ASSERT_TRUE(Managers::IAP().ObtainPackage(kStarter, [&] { ++completions; }));
  RunFrames(1);  // the store answers
  EXPECT_EQ(completions, 0) << "nothing before the server's check";
  EXPECT_EQ(BuyLeft(), 1);
  EXPECT_TRUE(Managers::IAP().isPurchasing()) << "a second buy waits for the check";
  ASSERT_TRUE(RunUntil([&] { return completions > 0; }, 10));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(Managers::IAP().isPurchasing());
  EXPECT_EQ(BuyLeft(), 0);
  EXPECT_EQ(ServerBuyLeft(), 0) << "the server keeps the records with the purchase";
  EXPECT_EQ(ServerBalance(), kStartBalance + 100) << "the package's diamonds, paid by the server";
  EXPECT_EQ(Managers::Game().PlayerCash, kStartBalance + 100);
  EXPECT_TRUE(Store::Unfinished().empty()) << "finished once granted";
  EXPECT_EQ(Purchases(), 1);

  // Nothing repeats it: a new start finds nothing unfinished.
  Managers::IAP().ResumePurchases();
  ASSERT_TRUE(Settle());
  EXPECT_EQ(ServerBalance(), kStartBalance + 100);
  EXPECT_EQ(Purchases(), 1);
}

TEST_F(StorePurchaseTest, APurchaseTheGameNeverSentIsCheckedAndGrantedOnceAtTheNextStart) {
  // The store completed the purchase and the game ended before it could ask the server.
  Store::Purchase(kStarter, PlayerLogic::PlayerID, [](const engine::platform::PurchaseResult&) {});
  RunFrames(1);
  ASSERT_EQ(Store::Unfinished().size(), 1u);
  EXPECT_EQ(BuyLeft(), 1);
  EXPECT_EQ(ServerBalance(), kStartBalance);

  Managers::IAP().ResumePurchases();
  Managers::IAP().ResumePurchases();  // once a run
  ASSERT_TRUE(RunUntil([] { return Store::Unfinished().empty(); }, 10));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(BuyLeft(), 0);
  EXPECT_EQ(ServerBuyLeft(), 0);
  EXPECT_EQ(ServerBalance(), kStartBalance + 100);
  EXPECT_EQ(Purchases(), 1);
  StandInPopup* shown = StandInPopup::Find("MailReward");
  ASSERT_NE(shown, nullptr) << "the rewards of a purchase checked after a restart are shown";
  EXPECT_EQ(shown->initCalls.size(), 1u);
}

TEST_F(StorePurchaseTest, APurchaseWhoseCheckWasAnsweredButNotHeardIsGrantedOnceFromTheServersRecords) {
  auto proxy = std::make_unique<FaultProxy>(server->Port());
  ASSERT_FALSE(proxy->BaseUrl().empty());
  HttpManager::Init();
  HttpManager::SetSite(HttpManager::Type::Main, proxy->BaseUrl());
  proxy->Set("shop/purchase", FaultProxy::Fault::Drop);
  int completions = 0;
  ASSERT_TRUE(Managers::IAP().ObtainPackage(kStarter, [&] { ++completions; }));
  ASSERT_TRUE(RunUntil([&] { return proxy->Arrivals("shop/purchase") == 1 && !DumpLogic::IsServerCopyHeld("ShopPackage"); }, 10));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(ServerBalance(), kStartBalance + 100) << "the server checked and paid it";
  EXPECT_EQ(BuyLeft(), 0) << "the device took the server's records";
  ASSERT_EQ(Store::Unfinished().size(), 1u) << "still unfinished in the store";

  // The next start checks it again: the server refuses the transaction, and it is finished.
  proxy.reset();
  HttpManager::Init();
  HttpManager::SetSite(HttpManager::Type::Main, server->BaseUrl());
  Managers::IAP().ResumePurchases();
  ASSERT_TRUE(RunUntil([] { return Store::Unfinished().empty(); }, 10));
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(LogContains("[IAP] Purchase already granted"));
  EXPECT_EQ(ServerBalance(), kStartBalance + 100) << "paid once";
  EXPECT_EQ(BuyLeft(), 0);
  EXPECT_EQ(ServerBuyLeft(), 0);
  EXPECT_EQ(Purchases(), 0) << "no second grant";
}

// A phone restored from a backup of its store's folder buys again: the purchase has a transaction
// of its own, checked and paid, not one the server takes for a purchase made after the backup.
TEST_F(StorePurchaseTest, APurchaseAfterTheStoreFolderWasRestoredIsPaidAsANewOne) {
  const std::string state = dataDir() + "/Store/Purchases.json";
  Store::SetProducts({{kStarter, 2.99, "USD", "starter.1"}, {kEvent, 4.99, "USD", "event.sunflower1"},
                      {kOfficer, 4.99, "USD", "pack.officer"}});
  auto buy = [this](const char* product, std::size_t answers) {
    ASSERT_TRUE(Managers::IAP().ObtainPackage(product, [] {}));
    ASSERT_TRUE(RunUntil([answers] { return Store::Unfinished().empty() && Store::Answers().size() == answers; }, 10));
    ASSERT_TRUE(Settle());
  };
  buy(kEvent, 1);
  const std::string backup = ReadFile(state);
  buy(kStarter, 2);
  ASSERT_TRUE(WriteFile(state, backup));
  Store::SetStateFile(state);
  buy(kOfficer, 3);
  EXPECT_EQ(ServerBalance(), kStartBalance + 30 + 100 + 30) << "three purchases, three paid";
  EXPECT_FALSE(LogContains("[IAP] Purchase already granted"));
  EXPECT_NE(Store::Answers()[2].transactionId, Store::Answers()[1].transactionId);
  EXPECT_EQ(Store::Answers()[2].transactionId.size(), 32u) << "128 random bits in hex";
}

// A kept purchase that names no account, signed with a key the game's files shipped, proves
// nothing: the store drops it when it reads its file, and nothing is paid, however often the game
// starts.
TEST_F(StorePurchaseTest, AKeptPurchaseThatNamesNoAccountIsDroppedAndPaysNothing) {
  const std::string state = dataDir() + "/Store/Purchases.json";
  ASSERT_TRUE(WriteFile(
      state, R"({"device":"5e0c2a9f01d4b7e3","transactions":1,"unfinished":[{"product":"morvantle.starter.1",)"
             R"("transaction":"TX1.5e0c2a9f01d4b7e3",)"
             R"("receipt":"67efc07ec1a916f5bf266b70964f93e32d9e4ac182fde7d441f16c24730fa549"}]})"));
  Store::SetStateFile(state);
  EXPECT_TRUE(Store::Unfinished().empty());
  EXPECT_TRUE(LogContains("[Store] Not a purchase of this store, dropped: TX1.5e0c2a9f01d4b7e3"));

  for (int start = 0; start < 2; ++start) {
    Managers::IAP().ResumePurchases();
    ASSERT_TRUE(Settle());
  }
  EXPECT_EQ(ServerBalance(), kStartBalance) << "nothing paid";
  EXPECT_EQ(BuyLeft(), 1);
  EXPECT_EQ(Purchases(), 0);
  // The file no longer lists it.
  Store::SetStateFile(state);
  EXPECT_TRUE(Store::Unfinished().empty());
}

TEST_F(StorePurchaseTest, AReceiptTheServerRefusesGrantsNothingAndStaysInTheStore) {
  Store::SetSigningKey(testing_support::kForeignSigningKey);
  StandInPopup::Register("CheckError");
  ASSERT_TRUE(Managers::IAP().ObtainPackage(kStarter, [] {}));
  ASSERT_TRUE(RunUntil([] { return StandInPopup::Find("CheckError") != nullptr; }, 10));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(BuyLeft(), 1);
  EXPECT_EQ(ServerBuyLeft(), -99) << "nothing stored";
  EXPECT_EQ(ServerBalance(), kStartBalance);
  EXPECT_EQ(Store::Unfinished().size(), 1u);
  EXPECT_FALSE(Managers::IAP().isPurchasing());
}

TEST_F(StorePurchaseTest, AnEventPackageIsPaidItsDiamondsByTheServersCheckOrLeftUnbought) {
  ASSERT_EQ(EventBuyLeft(), 1);
  // Refused by the server: not bought, nothing paid, still in the store for a later check.
  Store::SetSigningKey(testing_support::kForeignSigningKey);
  StandInPopup::Register("CheckError");
  int completions = 0;
  ASSERT_TRUE(Managers::IAP().ObtainPackage(kEvent, [&] { ++completions; }));
  ASSERT_TRUE(RunUntil([] { return StandInPopup::Find("CheckError") != nullptr; }, 10));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(EventBuyLeft(), 1) << "not bought with nothing";
  EXPECT_EQ(ServerEventBuyLeft(), -99);
  EXPECT_EQ(ServerBalance(), kStartBalance);
  EXPECT_EQ(Managers::Game().PlayerCash, kStartBalance);
  EXPECT_EQ(Purchases(), 0);
  ASSERT_EQ(Store::Unfinished().size(), 1u);

  // Bought again, signed with the store's own key: bought once, its diamonds paid once.
  Store::SetSigningKey(testing_support::StoreSigningKey());
  ASSERT_TRUE(Managers::IAP().ObtainPackage(kEvent, [&] { ++completions; }));
  ASSERT_TRUE(RunUntil([&] { return completions > 0; }, 10));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(EventBuyLeft(), 0);
  EXPECT_EQ(ServerEventBuyLeft(), 0) << "the server keeps the records with the purchase";
  EXPECT_EQ(ServerBalance(), kStartBalance + 30) << "the package's diamonds, paid by the server";
  EXPECT_EQ(Managers::Game().PlayerCash, kStartBalance + 30);
  EXPECT_EQ(Purchases(), 1);
  EXPECT_EQ(Store::Unfinished().size(), 1u) << "only the refused one is left";
}

}  // namespace
