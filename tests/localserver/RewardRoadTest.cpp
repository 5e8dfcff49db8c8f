// The reward page and the product check against the in-process local server over loopback HTTP.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/net/CurlTransport.h"
#include "engine/net/Http.h"
#include "engine/platform/WebView.h"
#include "localserver/LocalServer.h"
#include "server/BootSettings.h"
#include "server/IAPManager.h"
#include "server/InAppLogic.h"
#include "server/OxtelReward.h"
#include "server/http/HttpManager.h"
#include "support/GameFixture.h"

namespace {

using engine::platform::WebView;

class RewardRoadTest : public testing_support::GameTest {
 protected:
  // The steps depend on each other: the server must be running before its address is known, and
  // the transport and site must be set before the session request can reach it. The session call
  // has to succeed because the tests' own requests need a signed-in client.
  void SetUp() override {
    GameTest::SetUp();
    localserver::LocalServerOptions options;
    options.testEndpoints = true;
    options.ntp = false;
    options.clock = [] { return int64_t{1709294400000}; };
    server = std::make_unique<localserver::LocalServer>(options);
    std::string error;
    ASSERT_TRUE(server->Start(&error)) << error;
    engine::net::Http::SetTransport(std::make_unique<engine::net::CurlTransport>(engine::net::CurlOptions{.frameWaitMilliseconds = 20, .waitForReply = true}));
    HttpManager::SetSite(HttpManager::Type::Main, server->BaseUrl());
    // The callback holds its own share of the result. If the wait fails and SetUp returns early, a
    // late answer still writes to valid memory.
    auto session = std::make_shared<std::optional<Response>>();
    HttpManager::Request("test/session", true, [session](const Response& r) { *session = r; });
    ASSERT_TRUE(RunUntil([&] { return session->has_value(); }, 5));
    BootSettingsData settings;
    // The first address is for the development server and the second for the live one; IsDevServer
    // below selects the first, which the login test expects in the page's address.
    settings.reward = {"http://reward.dev/ox/", "https://reward.live/ox/"};
    BootSettings::Apply(settings);
    registry().IsDevServer = true;
    WebView::Clear();
  }
  // The transport is taken away before the server stops, so that no request is left talking to it.
  // TearDown also runs after a failed SetUp, hence the check on server.
  void TearDown() override {
    engine::net::Http::SetTransport(nullptr);
    if (server) server->Stop();
    GameTest::TearDown();
  }
  std::unique_ptr<localserver::LocalServer> server;
};

TEST_F(RewardRoadTest, TheServersTokenOpensTheLoginPage) {
  OxtelReward::GetToken();
  ASSERT_TRUE(RunUntil([] { return WebView::IsOpen(); }, 10)) << "the server took the nine fields";
  const std::string url = WebView::Current().url;
  const std::string prefix = "http://reward.dev/ox/main/login?token=";
  // Searching backwards from position 0 can only match at the very start, so this tests that the
  // address begins with the prefix.
  ASSERT_EQ(url.rfind(prefix, 0), 0u) << url;
  const std::string token = url.substr(prefix.size());
  EXPECT_EQ(token.size(), 32u);
  // The token opens the player's login, so it must not turn up in any log line.
  for (const std::string& line : LogLines()) EXPECT_EQ(line.find(token), std::string::npos) << line;
}

TEST_F(RewardRoadTest, ProductCheckFollowsTheServersList) {
  const struct {
    const char* product;
    bool available;
  } cases[] = {{"morvantle.pack.adfree", true}, {"morvantle.cash.1", true}, {"morvantle.cash.6", false}};
  for (const auto& c : cases) {
    int callbacks = 0;
    bool answered = false;
    InAppLogic::CheckPurchaseable(c.product, [&] { ++callbacks; });
    // The wait is on the log line, which appears for both outcomes. The callback cannot be waited
    // for, since an unavailable product never calls it.
    ASSERT_TRUE(RunUntil([&] {
      answered = LogCount("Success Purchaseable : ") > 0;
      return answered;
    }, 10));
    EXPECT_EQ(callbacks, c.available ? 1 : 0) << c.product;
    // Without clearing the log, the next case would find this case's line and stop waiting before
    // its own answer came.
    engine::Debug::ClearLines();
  }
}

}  // namespace
