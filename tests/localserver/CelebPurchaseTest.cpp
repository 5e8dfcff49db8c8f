// A celebrity bought with diamonds from its list cell, end to end against the in-process local
// server: unlocked only once the server has taken the price with the unlocked records, and left
// locked when the server refuses.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/popups/StandInPopup.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/ModelCatalog.h"
#include "data/handlers/GuestDataHandler.h"
#include "engine/host/Engine.h"
#include "engine/net/CurlTransport.h"
#include "engine/net/Http.h"
#include "engine/ui/Selectable.h"
#include "localserver/CashLedger.h"
#include "localserver/LocalServer.h"
#include "restaurant/popups/Box_CelebRecruit.h"
#include "server/PlayerLogic.h"
#include "server/http/HttpManager.h"
#include "state/GameManager.h"
#include "state/ReadWriteJsonData.h"
#include "state/records/Json_Client_Guest_Celeb.h"
#include "support/GameFixture.h"

namespace {

constexpr int32_t kCeleb = 2;  // "Celeb_002", 300 diamonds

class CelebPurchaseTest : public testing_support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    PlayerLogic::ResetStatics();
    DataManager& data = Managers::Data();
    data.SetupPath();
    for (const auto& table : ModelCatalog::Tables()) {
      auto text = engine::Engine::Get().resources.LoadText("tables/" + std::string(table.key) + ".json");
      ASSERT_TRUE(text && table.bind(data, *text)) << table.key;
      data.*table.flag = true;
    }
    data.FirstDumpLoad();

    localserver::LocalServerOptions options;
    options.testEndpoints = true;
    options.ntp = false;
    options.clock = [] { return int64_t{1709294400000}; };
    server = std::make_unique<localserver::LocalServer>(options);
    std::string error;
    ASSERT_TRUE(server->Start(&error)) << error;
    engine::net::Http::SetTransport(std::make_unique<engine::net::CurlTransport>(engine::net::CurlOptions{20}));
    HttpManager::SetSite(HttpManager::Type::Main, server->BaseUrl());
    auto session = std::make_shared<std::optional<Response>>();
    HttpManager::Request("test/session", true, [session](const Response& r) { *session = r; });
    ASSERT_TRUE(RunUntil([&] { return session->has_value(); }, 5));
    ASSERT_TRUE((*session)->Json["player_id"].GetInt64(account));
    ASSERT_TRUE(Ledger().SetBalance(account, 500));

    StandInPopup::Register("CheckError");
    StandInPopup::Register("CelebUnlocked");
    ASSERT_TRUE(engine::Engine::Get().scenes.LoadScene("Main"));
    RunFrames(1);
    PlayerLogic::GetPlayerInfo();
    ASSERT_TRUE(RunUntil([] { return Managers::Game().PlayerCash == 500; }, 5));

    auto* parent = engine::GameObject::Create("Cells");
    box = Box_CelebRecruit::Make(parent, "Box_Celeb_002");
    box->Init(DataFinder::Guest().FindModelCelebBy(kCeleb));
  }
  void TearDown() override {
    engine::net::Http::SetTransport(nullptr);
    if (server) server->Stop();
    GameTest::TearDown();
  }

  localserver::CashLedger Ledger() { return localserver::CashLedger(server->store()); }
  static std::shared_ptr<Json_Client_Guest_Celeb> Record() { return DataFinder::Guest().FindClientCelebIdxBy(kCeleb); }

  std::unique_ptr<localserver::LocalServer> server;
  int64_t account = 0;
  Box_CelebRecruit* box = nullptr;
};

TEST_F(CelebPurchaseTest, TheServerTakesThePriceWithTheUnlockedRecordsBeforeTheCelebrityUnlocks) {
  ASSERT_TRUE(box->_btnDiamond->gameObject()->activeSelf());
  box->OnPurchaseUseDiamond();
  EXPECT_FALSE(Record()->Celeb_Get) << "nothing changes before the server answers";
  ASSERT_TRUE(RunUntil([] { return Managers::Game().PlayerCash == 200; }, 5));
  EXPECT_TRUE(Record()->Celeb_Get);
  EXPECT_TRUE(box->_ownedMark->activeSelf());
  EXPECT_EQ(Ledger().Balance(account), 200);
  const auto stored = server->store().LoadDumps(account, {"Guest_Celeb"});
  ASSERT_EQ(stored.size(), 1u);
  const auto rows = ParseRecordRows<Json_Client_Guest_Celeb>(stored[0].data);
  for (const auto& row : rows) EXPECT_EQ(row->Celeb_Get, row->Index == kCeleb) << row->Index;
  RunFrames(5);
  EXPECT_NE(StandInPopup::Find("CelebUnlocked"), nullptr);
}

TEST_F(CelebPurchaseTest, ARefusalLeavesTheCelebrityLocked) {
  ASSERT_TRUE(Ledger().SetBalance(account, 50));  // spent elsewhere: the client still believes in 500
  box->OnPurchaseUseDiamond();
  ASSERT_TRUE(RunUntil([] { return StandInPopup::Find("CheckError") != nullptr; }, 5));
  RunFrames(5);
  EXPECT_FALSE(Record()->Celeb_Get);
  EXPECT_FALSE(box->_ownedMark->activeSelf());
  EXPECT_EQ(Ledger().Balance(account), 50);
  EXPECT_EQ(StandInPopup::Find("CelebUnlocked"), nullptr);
}

}  // namespace
