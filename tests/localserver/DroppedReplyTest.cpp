// Replies lost on a real connection: a proxy between the game and the local server passes each
// request on (the server carries it out) and then closes the connection without the reply. Every
// exchange takes a connection of its own, so the HTTP client never sends a request a second time
// over a reused connection: a purchase is charged once, a grant paid once, a mail claimed once,
// and the caller sees one failure, after which the game takes the server's outcome.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "LocalServerFixture.h"
#include "account/MailLogic.h"
#include "account/MailManager.h"
#include "core/popups/StandInPopup.h"
#include "data/DataFinder.h"
#include "localserver/MailEndpoints.h"
#include "server/DumpLogic.h"
#include "server/ServerManager.h"
#include "state/Compression.h"
#include "state/ReadWriteJsonData.h"
#include "state/records/Json_Client_Furniture.h"
#include "support/FaultProxy.h"
#include "support/FurnitureRecords.h"
#include "support/SignedInServerFixture.h"

namespace {

using engine::net::HttpResponse;
using testing_support::FaultProxy;
using testing_support::HeldIn;

class DroppedExchangeTest : public testing_support::LocalServerTest {};

TEST_F(DroppedExchangeTest, ARequestWhoseReplyIsLostReachesTheServerOnceAndFailsOnce) {
  auto proxy = std::make_unique<FaultProxy>(server->Port());
  const std::string base = proxy->BaseUrl();
  ASSERT_FALSE(base.empty());
  proxy->Set("util/time", FaultProxy::Fault::Drop);
  auto through = [&](const std::string& path) {
    engine::net::HttpRequest r = FormRequest(path, {}, cookie);
    r.url = base + path;
    return r;
  };
  // An answered exchange first: a client that kept its connection would send the next one on it.
  ASSERT_EQ(Exchange(through("model/list")).status, 200);

  int completions = 0;
  std::optional<HttpResponse> lost;
  engine::net::Http::Send(through("util/time"), [&](const HttpResponse& r) {
    ++completions;
    lost = r;
  });
  ASSERT_TRUE(RunUntil([&] { return lost.has_value(); }, 20));
  RunFrames(30);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(lost->success);
  EXPECT_EQ(lost->status, 0) << "no reply, no status";
  EXPECT_FALSE(lost->error.empty());
  EXPECT_EQ(proxy->Arrivals("util/time"), 1) << "sent once, never again over another connection";
  EXPECT_EQ(proxy->Connections(), 2) << "each exchange on a connection of its own";

  // A request that cannot be sent at all (nothing listens there any more) is one failure too.
  proxy.reset();
  completions = 0;
  engine::net::Http::Send(through("util/time"), [&](const HttpResponse& r) {
    ++completions;
    EXPECT_FALSE(r.delivered);
  });
  ASSERT_TRUE(RunUntil([&] { return completions > 0; }, 20));
  RunFrames(30);
  EXPECT_EQ(completions, 1);
}

// The game on the proxy: a signed-in town with 2000 diamonds on the server.
class DroppedReplyTest : public testing_support::SignedInServerTest {
 protected:
  static constexpr double kBalance = 2000;

  void SetUp() override {
    SignedInServerTest::SetUp();
    if (HasFatalFailure()) return;
    proxy = std::make_unique<FaultProxy>(server->Port());
    ASSERT_FALSE(proxy->BaseUrl().empty());
    // The session cookie belongs to the host, so it travels through the proxy too.
    HttpManager::Init();
    HttpManager::SetSite(HttpManager::Type::Main, proxy->BaseUrl());
    LoadTownWithBalance(kBalance);
    ASSERT_TRUE(Settle());
  }
  void TearDown() override {
    engine::net::Http::SetTransport(nullptr);
    proxy.reset();
    SignedInServerTest::TearDown();
  }
  bool Settle() { return RunUntil([] { return engine::net::Http::Transport().InFlight() == 0; }, 10); }
  static std::shared_ptr<Json_Client_Furniture> Owned(const std::string& code) {
    auto row = DataFinder::Furniture().FindClientFurnitureBy(code, false);
    return row && row->Owned ? row : nullptr;
  }
  RecordList<Json_Client_Furniture> ServerFurniture() { return testing_support::StoredFurniture(server->store(), account); }
  bool ErrorPopupWith(int status) {
    StandInPopup* popup = StandInPopup::Find("CheckError");
    return popup && !popup->initCalls.empty() && std::get<0>(popup->InitArgs<int>(0)) == status;
  }

  std::unique_ptr<FaultProxy> proxy;
};

TEST_F(DroppedReplyTest, AHouseBoughtOverALostReplyIsChargedOnceAndOwned) {
  proxy->Set("cash/use", FaultProxy::Fault::Drop);
  int completions = 0, notDone = 0;
  ASSERT_TRUE(Managers::Game().UseDiamond("Shop_Furniture_House", 1002, 450, "Purchase_Furniture",
                                          testing_support::FurnitureWithOneMore(1002, "House_Orchard"), [&] { ++completions; },
                                          [&] { ++notDone; }));
  ASSERT_TRUE(RunUntil([&] { return notDone > 0 && ErrorPopupWith(422); }, 10));
  // The server's outcome: its balance and its copy of the furniture records.
  ASSERT_TRUE(RunUntil([&] { return Owned("House_Orchard") && !DumpLogic::IsServerCopyHeld("Furniture"); }, 10));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(proxy->Arrivals("cash/use"), 1);
  EXPECT_EQ(Ledger().Balance(account), 1550) << "charged once";
  EXPECT_EQ(Managers::Game().PlayerCash, 1550);
  EXPECT_EQ(Owned("House_Orchard")->HeldQty, 1) << "granted once";
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(notDone, 1);

  // The next upload of the kind carries the house.
  Managers::Data().Save(StorableDataType::Furniture, true);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(HeldIn(ServerFurniture(), "House_Orchard"), 1);
  EXPECT_EQ(Ledger().Balance(account), 1550);
}

TEST_F(DroppedReplyTest, AGrantOverALostReplyIsPaidOnce) {
  // The player has reached level 2, and the server holds the record that shows it.
  Managers::Data().PlayerData()->Level = 2;
  UploadRecords();
  proxy->Set("cash/earn", FaultProxy::Fault::Drop);
  int completions = 0, notDone = 0;
  Dump dump = ServerManager::CreateDump("Player", Managers::Data().ListToJsonString(StorableDataType::Player));
  ASSERT_TRUE(Managers::Game().EarnDiamond({.type = "Reward_LevelUp",
                                            .subId = 0,
                                            .value = 10,
                                            .cause = "LevelUp",
                                            .dump = std::move(dump),
                                            .done = [&] { ++completions; },
                                            .refused = [&] { ++notDone; }}));
  ASSERT_TRUE(RunUntil([&] { return notDone > 0 && Managers::Game().PlayerCash == 2010 && ErrorPopupWith(422); }, 10));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(proxy->Arrivals("cash/earn"), 1);
  EXPECT_EQ(Ledger().Balance(account), 2010) << "paid once";
  EXPECT_EQ(completions, 0);
}

TEST_F(DroppedReplyTest, AMailClaimedOverALostReplyIsClaimedOnceAndItsSofaComesBack) {
  int64_t id = 0;
  for (const Mail& m : Managers::Mail().MailList)
    if (m.RewardValue.starts_with("Furniture/Sofa_01/1/SetFurniture/5/1")) id = m.Id;
  ASSERT_NE(id, 0);
  const int32_t sofasBefore = HeldIn(Managers::Data().Client_FurnitureList, "Sofa_01");
  proxy->Set("mail/reward", FaultProxy::Fault::Drop);
  Managers::Mail().ReadMail(id);
  ASSERT_TRUE(RunUntil([] { return !Managers::Mail().IsClaiming; }, 10));
  ASSERT_TRUE(RunUntil([&] { return !DumpLogic::IsServerCopyHeld("Furniture"); }, 10));
  ASSERT_TRUE(RunUntil([&] { return ErrorPopupWith(0); }, 10));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(proxy->Arrivals("mail/reward"), 1);
  EXPECT_FALSE(LogContains("NO_MAIL"));
  EXPECT_TRUE(LogContains("[Mail] No reply: taking the server's outcome"));
  // The server claimed it and kept the sofa; the device took the server's copy and list.
  for (const auto& m : localserver::MailStore(server->store()).Unclaimed(account)) EXPECT_NE(m.id, id);
  for (const Mail& m : Managers::Mail().MailList) EXPECT_NE(m.Id, id) << "the list came again";
  EXPECT_EQ(HeldIn(Managers::Data().Client_FurnitureList, "Sofa_01"), sofasBefore + 1);
  EXPECT_EQ(HeldIn(ServerFurniture(), "Sofa_01"), sofasBefore + 1);

  // What the quit uploads keeps the sofa on the server.
  Managers::Data().AllSave();
  Managers::Server()->AllSave();
  ASSERT_TRUE(Settle());
  EXPECT_EQ(HeldIn(ServerFurniture(), "Sofa_01"), sofasBefore + 1);
}

}  // namespace
