// A furniture bought with diamonds, end to end: the wallet, the player calls and the in-process
// local server over loopback HTTP; also when the server refuses, when the player taps twice and
// when the reply is lost after the server has carried the purchase out.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/popups/StandInPopup.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/ModelCatalog.h"
#include "engine/host/Engine.h"
#include "engine/net/CurlTransport.h"
#include "engine/net/Http.h"
#include "localserver/CashLedger.h"
#include "localserver/LocalServer.h"
#include "missions/MissionManager.h"
#include "server/DumpLogic.h"
#include "server/PlayerLogic.h"
#include "server/ServerManager.h"
#include "server/http/HttpManager.h"
#include "state/Compression.h"
#include "state/GameManager.h"
#include "state/records/Json_Client_Furniture.h"
#include "support/SignedInServerFixture.h"
#include "support/LosingTransport.h"

namespace {

// The code name and the index below must name the same furniture: PreparePurchase matches rows by
// index, while the completion and the record lookups go by code name.
constexpr const char* kFurniture = "Fountain_01";
constexpr int32_t kFurnitureIndex = 1014;
// The expected balances follow from this price: the account starts with 500 diamonds, so one
// purchase leaves 420, and the 50 set in the refusal test cannot cover it.
constexpr double kPrice = 80;

// Each test starts signed in, with "Main" loaded, a balance of 500 and a transport that can drop
// chosen replies. The mission handler, the money handler and the completion all write to the one
// list `steps`, so a test can check the order in which they ran as well as whether they ran.
class CashRoadTest : public testing_support::SignedInServerTest {
 protected:
  void SetUp() override {
    SignedInServerTest::SetUp();
    // A fatal assertion in the base SetUp only returns from that function, so without this check
    // the setup would go on without a working server or session.
    if (HasFatalFailure()) return;
    StandInPopup::Register("CheckError");
    ASSERT_TRUE(engine::Engine::Get().scenes.LoadScene("Main"));
    RunFrames(1);
    Managers::Mission().eMissionProgressReported.Add(this, [this](std::string key, int32_t count) {
      steps.push_back(key + ":" + std::to_string(count));
    });
    Managers::Observer().eUseMoneyByType.Add(this, [this](MoneyType t) {
      // Other money types are left out, so that a refresh of theirs cannot disturb the exact list
      // of steps a test compares.
      if (t == MoneyType::Diamond) steps.push_back("eUseMoneyByType:Diamond");
    });

    PlayerLogic::GetPlayerInfo();
    ASSERT_TRUE(RunUntil([] { return Managers::Game().PlayerCash == 500; }, 5));
    // Cleared only once the balance has arrived, so that what the fetch itself reports is not
    // taken for a step of the purchase.
    steps.clear();
    ServerManager::ClearAuditLines();
  }
  void TearDown() override {
    Managers::Mission().eMissionProgressReported.Remove(this);
    SignedInServerTest::TearDown();
  }
  std::unique_ptr<engine::net::HttpTransport> WrapTransport(std::unique_ptr<engine::net::HttpTransport> curl) override {
    auto transport = std::make_unique<testing_support::LosingTransport>(std::move(curl));
    // Ownership goes to the caller with the return value; this raw pointer only lets a test choose
    // the replies to lose and count those dropped. It is valid only while the caller keeps the
    // transport.
    losing = transport.get();
    return transport;
  }
  RecordList<Json_Client_Furniture>& LiveFurniture() { return Managers::Data().Client_FurnitureList; }

  // The shop's preparation: the furniture records as they will be after the purchase, compressed
  // and wrapped under "Furniture".
  Dump PreparePurchase(std::string* plainCopy) {
    // The list holds shared pointers, so copying it directly would share the rows, and the edits
    // below would show in the live records before the server answers. Going through JSON gives
    // rows of their own.
    RecordList<Json_Client_Furniture> copy = ParseRecordRows<Json_Client_Furniture>(RecordRowsToJson(LiveFurniture()));
    std::shared_ptr<Json_Client_Furniture> row;
    for (const auto& r : copy)
      if (r->Index == kFurnitureIndex) row = r;
    // The prepared records must agree with what the completion does locally, which is to add one
    // unit. A row with 2 held goes to 3, and a furniture without a row gets a new one with a
    // quantity of 1.
    if (row) {
      row->Owned = true;
      ++row->HeldQty;
      ++row->TotalQty;
    } else {
      row = std::make_shared<Json_Client_Furniture>();
      row->Index = kFurnitureIndex;
      row->CodeName = kFurniture;
      row->HeldQty = row->TotalQty = row->Notice = row->LibraryNotice = 1;
      row->Owned = true;
      copy.push_back(row);
    }
    *plainCopy = RecordRowsToJson(copy);
    // The uncompressed text goes back through plainCopy, so that a test can compare it with what
    // the server's stored data decompresses to.
    return ServerManager::CreateDump("Furniture", Compression::CCompress(*plainCopy));
  }
  std::function<void()> Completion() {
    return [this] {
      // The marker is written before the local change, so whatever the quantity update reports
      // comes after "completion" in the list.
      steps.push_back("completion");
      Managers::Game().UpdateFurnitureQty(kFurniture, 1, "Purchase_Furniture", true, true);
    };
  }
  // Gives the first line of the type, or null when there is none, so check the result before
  // reading it. SetUp clears the lines, so a match was written after the setup ended.
  const AuditLine* Audit(const std::string& type) {
    for (const auto& a : ServerManager::AuditLines())
      if (a.type == type) return &a;
    return nullptr;
  }

  testing_support::LosingTransport* losing = nullptr;
  std::vector<std::string> steps;
};

TEST_F(CashRoadTest, AFurnitureBoughtWithDiamonds) {
  GameManager& game = Managers::Game();
  ASSERT_TRUE(game.CheckMoney(MoneyType::Diamond, engine::BigNumber(kPrice), true));
  // Taken before the preparation, so the later comparison also catches a preparation that touches
  // the live records.
  const std::string liveBefore = RecordRowsToJson(LiveFurniture());
  std::string plainCopy;
  const Dump dump = PreparePurchase(&plainCopy);
  ASSERT_EQ(dump.dump.size(), 1u);
  EXPECT_EQ(dump.dump[0].key, "Furniture");

  ASSERT_TRUE(game.UseDiamond("Shop_Buy_Furniture", kFurnitureIndex, kPrice, "Purchase_Furniture", dump, Completion()));
  // The audit line is already there when UseDiamond returns: it gives 500 - 80 = 420 while the
  // wallet, checked below, still holds 500.
  const AuditLine* use = Audit("item_use");
  ASSERT_NE(use, nullptr);
  EXPECT_EQ(use->value, "Diamond");
  EXPECT_EQ(use->data, R"({"prev_value":"500","change_value":"80","now_value":"420","cause":"Purchase_Furniture"})");
  EXPECT_EQ(RecordRowsToJson(LiveFurniture()), liveBefore) << "nothing changes before the server answers";
  EXPECT_EQ(game.Diamond(), 500);

  // The new balance comes after the completion and the mission reports, so waiting for it lets the
  // steps below be compared as a finished list.
  ASSERT_TRUE(RunUntil([&] { return game.PlayerCash == 420; }, 5));
  // The new kind's running total sets the achievement's total, which reports 0.
  EXPECT_EQ(steps, (std::vector<std::string>{"completion", "Owned_Furniture:0", "Get_Furniture:1", "Use_Dia:80",
                                      "eUseMoneyByType:Diamond"}))
      << "the completion runs first, then the report, then the new balance";

  // The server took the price and keeps the records that came with the call.
  EXPECT_EQ(Ledger().Balance(account), 420);
  const auto stored = server->store().LoadDumps(account, {"Furniture"});
  ASSERT_EQ(stored.size(), 1u);
  // The server keeps the compressed text and the version exactly as they were sent; the last check
  // shows that the text still unpacks to the prepared records.
  EXPECT_EQ(stored[0].data, dump.dump[0].data);
  EXPECT_EQ(stored[0].version, dump.dump[0].version);
  EXPECT_EQ(Compression::DeCompression(stored[0].data), plainCopy);

  // The completion made the same change locally.
  auto bought = DataFinder::Furniture().FindClientFurnitureBy(kFurniture, false);
  EXPECT_TRUE(bought->Owned);
  EXPECT_EQ(bought->HeldQty, 1);
  ASSERT_NE(Audit("furniture_earn"), nullptr);
  EXPECT_EQ(Audit("furniture_earn")->data,
            R"({"prev_value":"0","change_value":"1","now_value":"1","cause":"Purchase_Furniture"})");
  // The audit lines reached the server as "log/client".
  ASSERT_TRUE(RunUntil([&] {
    // The lines travel apart from the purchase and may arrive later, so the store is polled
    // instead of being read once.
    for (const auto& a : server->store().AuditLines())
      if (a.type == "item_use" && a.value == "Diamond") return true;
    return false;
  }, 5));
}

TEST_F(CashRoadTest, TheServerRefusesAndNothingChangesLocally) {
  // Another device spent diamonds meanwhile: the client still believes in 500.
  ASSERT_TRUE(Ledger().SetBalance(account, 50));
  GameManager& game = Managers::Game();
  // This check passes because it reads the client's own 500, so the refusal has to come from the
  // server, where 50 is less than 80.
  ASSERT_TRUE(game.CheckMoney(MoneyType::Diamond, engine::BigNumber(kPrice), false));
  const std::string liveBefore = RecordRowsToJson(LiveFurniture());
  std::string plainCopy;
  // A counter and not a flag, so that a callback run twice fails the test too.
  int notDone = 0;
  ASSERT_TRUE(game.UseDiamond("Shop_Buy_Furniture", kFurnitureIndex, kPrice, "Purchase_Furniture",
                              PreparePurchase(&plainCopy), Completion(), [&] { ++notDone; }));
  ASSERT_TRUE(RunUntil([] { return StandInPopup::Find("CheckError") != nullptr; }, 5));
  // A few frames more, so that a late completion or a second callback would show up in the checks
  // below.
  RunFrames(3);
  EXPECT_EQ(notDone, 1);
  EXPECT_FALSE(DumpLogic::IsServerCopyHeld("Furniture")) << "a refusal is the server's outcome: nothing fetched";
  StandInPopup* popup = StandInPopup::Find("CheckError");
  ASSERT_FALSE(popup->initCalls.empty());
  // The lost-reply test expects 422 here as well, so the popup does not tell the two cases apart;
  // the held server copy and the log do.
  EXPECT_EQ(std::get<0>(popup->InitArgs<int>(0)), 422);
  EXPECT_TRUE(steps.empty()) << "no completion, no Use_Dia, no refresh";
  EXPECT_EQ(RecordRowsToJson(LiveFurniture()), liveBefore);
  EXPECT_EQ(game.Diamond(), 500);
  EXPECT_EQ(Ledger().Balance(account), 50);
  // The records sent with a refused call are dropped along with the payment.
  EXPECT_TRUE(server->store().LoadDumps(account, {"Furniture"}).empty());
  EXPECT_TRUE(LogContains("Fail\t{\"message\":\"NOT_ENOUGH_CASH\"}"));
}

TEST_F(CashRoadTest, APurchaseWhoseReplyIsLostTakesTheServersOutcome) {
  GameManager& game = Managers::Game();
  // Only the reply is lost: the request still reaches the server, as the ledger's 420 below shows.
  losing->lost = {"cash/use"};
  std::string plainCopy;
  const Dump dump = PreparePurchase(&plainCopy);
  int notDone = 0;
  ASSERT_TRUE(game.UseDiamond("Shop_Buy_Furniture", kFurnitureIndex, kPrice, "Purchase_Furniture", dump, Completion(),
                              [&] {
                                ++notDone;
                                // The caller shows the unbought state and saves it: the kind waits
                                // for the server's copy, so nothing goes over the purchase.
                                Managers::Data().Save(StorableDataType::Furniture, true);
                              }));
  ASSERT_TRUE(RunUntil([&] { return notDone > 0; }, 5));
  // One reply dropped and one charge taken: had the call been sent again and charged, the ledger
  // would show 340.
  EXPECT_EQ(losing->dropped, 1);
  EXPECT_EQ(Ledger().Balance(account), 420) << "the server carried the purchase out";
  ASSERT_TRUE(RunUntil([] {
    StandInPopup* popup = StandInPopup::Find("CheckError");
    // The popup can be found before it has been initialised, so its arguments are read only after
    // an init call is recorded.
    return popup && !popup->initCalls.empty();
  }, 5));
  EXPECT_EQ(std::get<0>(StandInPopup::Find("CheckError")->InitArgs<int>(0)), 422);
  EXPECT_TRUE(LogContains("[Cash] No reply: taking the server's outcome"));
  EXPECT_TRUE(LogContains("[DumpSave] Hold Furniture : the server copy is not taken in"));

  // The server's balance and its copy of the furniture records come back.
  ASSERT_TRUE(RunUntil([&] {
    // Balance, records and the release of the hold need not come in the same frame, so they are
    // awaited together. The row is tested for null because the furniture may have none until the
    // server's copy is taken in.
    auto row = DataFinder::Furniture().FindClientFurnitureBy(kFurniture, false);
    return game.PlayerCash == 420 && row && row->HeldQty == 1 && !DumpLogic::IsServerCopyHeld("Furniture");
  }, 5));
  EXPECT_EQ(notDone, 1);
  // The one unit held comes from the server's copy; had the completion run as well, it would have
  // added another.
  EXPECT_EQ(std::find(steps.begin(), steps.end(), "completion"), steps.end()) << "the completion never ran";
  EXPECT_TRUE(DataFinder::Furniture().FindClientFurnitureBy(kFurniture, false)->Owned);
  EXPECT_TRUE(LogContains("[DumpSave] Furniture : the save asked during the download is superseded by the server copy"));

  // The next upload of the kind carries the purchase.
  Managers::Data().Save(StorableDataType::Furniture, true);
  ASSERT_TRUE(RunUntil([] { return engine::net::Http::Transport().InFlight() == 0; }, 5));
  const auto stored = server->store().LoadDumps(account, {"Furniture"});
  ASSERT_EQ(stored.size(), 1u);
  // Matching the prepared text shows that the records survived the download and the new upload
  // with the purchase counted once.
  EXPECT_EQ(Compression::DeCompression(stored[0].data), plainCopy);
}

TEST_F(CashRoadTest, ADoubleTapSendsOneCall) {
  GameManager& game = Managers::Game();
  std::string plainCopy;
  const Dump dump = PreparePurchase(&plainCopy);
  EXPECT_TRUE(game.UseDiamond("Shop_Buy_Furniture", kFurnitureIndex, kPrice, "Purchase_Furniture", dump, Completion()));
  // No frame runs between the two calls, so the first is still unanswered. The 500 diamonds would
  // cover both prices, 160 together, so it is not lack of money that turns the second one down.
  EXPECT_FALSE(game.UseDiamond("Shop_Buy_Furniture", kFurnitureIndex, kPrice, "Purchase_Furniture", dump, Completion()));
  ASSERT_TRUE(RunUntil([&] { return game.PlayerCash == 420; }, 5));
  // Gives a second charge time to show; it would bring the ledger to 340 and the quantity to 2.
  RunFrames(5);
  EXPECT_EQ(Ledger().Balance(account), 420) << "charged once";
  EXPECT_EQ(DataFinder::Furniture().FindClientFurnitureBy(kFurniture, false)->HeldQty, 1);
}

}  // namespace
