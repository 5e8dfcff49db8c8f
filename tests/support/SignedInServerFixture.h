#pragma once
// Game tests against the in-process local server over loopback HTTP: every sample table bound and
// the records at their defaults, the server started on a fixed clock, a signed-in session (its
// cookie kept by the transport) and a diamond balance of 500 on the server's ledger.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "core/Managers.h"
#include "data/DataManager.h"
#include "data/ModelCatalog.h"
#include "engine/host/Engine.h"
#include "engine/net/CurlTransport.h"
#include "engine/json/Json.h"
#include "engine/net/Http.h"
#include "engine/platform/Store.h"
#include "localserver/CashLedger.h"
#include "localserver/LocalServer.h"
#include "missions/TutorialController.h"
#include "missions/TutorialManager.h"
#include "server/PlayerLogic.h"
#include "server/ServerManager.h"
#include "server/http/HttpManager.h"
#include "core/popups/StandInPopup.h"
#include "state/GameManager.h"
#include "support/GameFixture.h"
#include "support/StoreKeys.h"

namespace testing_support {

class SignedInServerTest : public GameTest {
 protected:
  static constexpr double kStartBalance = 500;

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
    engine::net::Http::SetTransport(
        WrapTransport(std::make_unique<engine::net::CurlTransport>(engine::net::CurlOptions{.frameWaitMilliseconds = 20, .waitForReply = true})));
    HttpManager::SetSite(HttpManager::Type::Main, server->BaseUrl());
    // The store stand-in signs its purchases with its own key, whose public half the server checks.
    engine::platform::Store::SetSigningKey(StoreSigningKey());

    // Sign in: the session cookie stays in the transport's jar for every later call.
    auto session = std::make_shared<std::optional<Response>>();
    HttpManager::Request("test/session", true, [session](const Response& r) { *session = r; });
    ASSERT_TRUE(RunUntil([&] { return session->has_value(); }, 5));
    int64_t id = 0;
    ASSERT_TRUE((*session)->Json["player_id"].GetInt64(id));
    account = id;
    ASSERT_TRUE(Ledger().SetBalance(account, kStartBalance));
  }
  void TearDown() override {
    engine::net::Http::SetTransport(nullptr);
    if (server) server->Stop();
    GameTest::TearDown();
  }

  // The town loaded (the error popup a stand-in) with the given diamond balance on the server,
  // fetched into the wallet.
  void LoadTownWithBalance(double balance = kStartBalance) {
    StandInPopup::Register("CheckError");
    ASSERT_TRUE(engine::Engine::Get().scenes.LoadScene("Main"));
    RunFrames(1);
    if (balance != kStartBalance) {
      ASSERT_TRUE(Ledger().SetBalance(account, static_cast<int64_t>(balance)));
    }
    PlayerLogic::GetPlayerInfo();
    ASSERT_TRUE(RunUntil([balance] { return Managers::Game().PlayerCash == balance; }, 5));
    // The town's tutorial check follows the server's answers: what a test changes afterwards is
    // not met by a check still to come.
    ASSERT_TRUE(RunUntil(
        [] {
          TutorialController* controller = Managers::Tutorial().Controller.Get();
          return !controller || controller->StartUpChecked();
        },
        5));
  }

  // The device's records saved and uploaded whole, as the game does at its start and on quit: the
  // server pays a reward for progress only when its stored records show the step reached.
  void UploadRecords() {
    engine::Engine::Get().files.CreateDirectory(Managers::Data().DumpPath);
    Managers::Data().AllSave();
    ASSERT_NE(Managers::Server(), nullptr);
    Managers::Server()->AllSave();
    ASSERT_TRUE(RunUntil([] { return engine::net::Http::Transport().InFlight() == 0; }, 10));
  }

  // The transport the session uses, around curl's; curl's itself unless a test wraps it.
  virtual std::unique_ptr<engine::net::HttpTransport> WrapTransport(std::unique_ptr<engine::net::HttpTransport> curl) {
    return curl;
  }
  localserver::CashLedger Ledger() { return localserver::CashLedger(server->store()); }
  std::unique_ptr<localserver::LocalServer> server;
  int64_t account = 0;
};

}  // namespace testing_support
