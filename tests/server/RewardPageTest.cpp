// The reward page, the web shop and the product check: what is sent, what opens where, the custom
// scheme's address, and that no log line carries the one-time token.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/UIManager.h"
#include "core/popups/StandInPopup.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/host/Application.h"
#include "engine/input/Screen.h"
#include "engine/net/MemoryTransport.h"
#include "engine/platform/WebView.h"
#include "server/BootSettings.h"
#include "server/InAppLogic.h"
#include "server/OxtelReward.h"
#include "server/OxtelService.h"
#include "server/SDKManager.h"
#include "server/Setting.h"
#include "server/http/HttpManager.h"
#include "support/GameFixture.h"

namespace {

using engine::ScreenOrientation;
using engine::net::FormFields;
using engine::net::MemoryTransport;
using engine::platform::WebView;
using engine::platform::WebViewCallback;
using engine::platform::WebViewCallbackType;

// Follows the one-time token from the request to the page it opens: the reward page inside the
// game, or the web shop in the browser. The product check runs beside it and reaches the open buy
// screens. Replies come from an in-memory transport and are delivered as frames run, so a test
// queues the reply, makes the call, runs frames and only then looks at WebView, the opened
// addresses and the log. kToken is the value ReplyToken hands out, and the log is searched for it.
constexpr const char* kToken = "5ecre7t0ken";

// Counts the product check's enabling call on a shop screen.
class BuyButtons : public engine::Component {
 public:
  int enabled = 0;
  void PurchaseEnable() { ++enabled; }
};

class RewardPageTest : public testing_support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // The HTTP layer owns the transport after the move; mem only points to it, for queuing replies
    // and reading requests.
    auto t = std::make_unique<MemoryTransport>();
    mem = t.get();
    engine::net::Http::SetTransport(std::move(t));
    HttpManager::SetSite(HttpManager::Type::Main, "http://game.test/");
    BootSettingsData settings;
    // The first address is the development site, the second the live one; IsDevServer on the
    // registry chooses between them.
    settings.reward = {"http://reward.dev/ox/", "https://reward.live/ox/"};
    BootSettings::Apply(settings);
    registry().IsDevServer = true;
    // The values differ from one another, so two fields swapped in the token request would show.
    Setting::device_uid = "device-9";
    Setting::networkData = "g-77";
    Setting::device_type = "Android";
    Setting::language = "English";
    OxtelService::ServiceData.aid_type = "aifa";
    OxtelService::ServiceData.aid = "ad-id-3";
    engine::Application::SetVersion("1.2.3");
    WebView::Clear();
    // Registered by name, so code that knows nothing of BuyButtons can still call its
    // PurchaseEnable.
    engine::ComponentRegistry::RegisterOperation<BuyButtons>("PurchaseEnable", &BuyButtons::PurchaseEnable);
  }
  void ReplyToken(int status = 200) {
    // The ttl stands beside the token so that a test can see what is left of the payload once the
    // token is cut out of the log line.
    mem->Reply("coupon/token", status, std::string(R"({"response":{"token":")") + kToken + R"(","ttl":60}})");
  }
  // No log line holds the token.
  void ExpectTokenNotLogged() {
    for (const std::string& line : LogLines()) EXPECT_EQ(line.find(kToken), std::string::npos) << line;
  }
  void Scheme(const std::string& data, const std::string& error = {}) {
    ASSERT_TRUE(WebView::Raise({WebViewCallbackType::CustomScheme, {}, data, error}));
  }
  MemoryTransport* mem = nullptr;
};

TEST_F(RewardPageTest, TokenRequestSendsTheNineFieldsInOrder) {
  OxtelReward::GetToken();
  // Both callers are run, because the reward page and the web shop have to send the same request.
  InAppLogic::GetTokenToWebShop();
  ASSERT_EQ(mem->Requests().size(), 2u);
  // The order counts in this comparison. The last field is read from the SDK manager at run time,
  // not written out here.
  const FormFields expected = {{"device_uid", "device-9"}, {"build_type", "1"},         {"network_uid", "g-77"},
                               {"device_type", "Android"}, {"version", "1.2.3"},         {"lang_user", "English"},
                               {"aid_type", "aifa"},       {"aid", "ad-id-3"},
                               {"singular_user_id", Managers::Sdk()->attributionCustomUserId}};
  for (const auto& r : mem->Requests()) {
    EXPECT_EQ(r.url, "http://game.test/coupon/token");
    EXPECT_EQ(r.form, expected);
  }
}

TEST_F(RewardPageTest, TokenOpensTheLoginPageInPortraitAndKeepsTheTokenOutOfTheLog) {
  ReplyToken();
  OxtelReward::GetToken();
  RunFrames(2);
  ASSERT_TRUE(WebView::IsOpen());
  const auto& page = WebView::Current();
  EXPECT_EQ(page.url, std::string("http://reward.dev/ox/main/login?token=") + kToken);
  // Opening the page turns the screen to portrait, so each way of leaving it has to turn it back.
  EXPECT_EQ(engine::Screen::orientation(), ScreenOrientation::Portrait);
  EXPECT_EQ(page.settings.style, engine::platform::WebViewStyle::FullScreen);
  EXPECT_EQ(page.settings.orientation, engine::platform::WebViewOrientation::Portrait);
  EXPECT_TRUE(page.settings.clearCookies && page.settings.clearCache && page.settings.multipleWindows);
  EXPECT_TRUE(page.settings.showNavigationBar && page.settings.showBackButton && page.settings.showForwardButton &&
              page.settings.showCloseButton);
  EXPECT_EQ(page.settings.navigationBarColor, "#4B96E6");
  EXPECT_EQ(page.settings.title, "Oxtel Reward");
  EXPECT_EQ(page.settings.customSchemes, (std::vector<std::string>{"USER_CUSTOM_SCHEME", "daduraze://"}));
  // The token member is taken out of the logged payload and the rest stays, so {"ttl":60} is left.
  // In the address only the value goes and "token=" remains.
  EXPECT_TRUE(LogContains("Success Token\t{\"ttl\":60}"));
  EXPECT_TRUE(LogContains("[Reward] Page Url : http://reward.dev/ox/main/login?token="));
  // The loaded address goes on after the token, so cutting everything from "token=" onward would
  // lose "&step=2".
  WebView::Raise({WebViewCallbackType::PageLoaded, page.url + "&step=2", {}, {}});
  EXPECT_TRUE(LogContains("[Reward] Page Loaded : http://reward.dev/ox/main/login?token=&step=2"));
  ExpectTokenNotLogged();

  // Its close button returns the game to landscape.
  WebView::Raise({WebViewCallbackType::Close, {}, {}, {}});
  EXPECT_FALSE(WebView::IsOpen());
  EXPECT_EQ(engine::Screen::orientation(), ScreenOrientation::LandscapeLeft);
}

TEST_F(RewardPageTest, FailedOrEmptyTokenOpensNothing) {
  // Three ways to end up without a token: a failed request, an empty token and a missing one. They
  // share one outcome.
  const struct {
    int status;
    const char* body;
  } cases[] = {{500, R"({"message":"INTERNAL_ERROR"})"}, {200, R"({"response":{"token":""}})"},
               {200, R"({"response":{}})"}};
  for (const auto& c : cases) {
    // Without this, "Fail Token" from the case before would satisfy the check.
    engine::Debug::ClearLines();
    mem->Reply("coupon/token", c.status, c.body);
    OxtelReward::GetToken();
    RunFrames(2);
    EXPECT_FALSE(WebView::IsOpen()) << c.body;
    EXPECT_TRUE(LogContains("Fail Token")) << c.body;
    EXPECT_EQ(engine::Screen::orientation(), ScreenOrientation::LandscapeLeft);
  }
}

TEST_F(RewardPageTest, CustomSchemeOpensOnlyWebAddressesInTheBrowser) {
  const struct {
    std::string data;
    std::string opened;  // empty: nothing opens
  } cases[] = {
      {"daduraze://https%3A%2F%2Fshop.example%2Fitem%3Fa%3D1%26b%3D2", "https://shop.example/item?a=1&b=2"},
      {"daduraze://http%3A%2F%2Fplain.example%2F", "http://plain.example/"},
      {"daduraze://HTTPS%3A%2F%2Fupper.example", "HTTPS://upper.example"},
      {"daduraze://javascript%3Aalert(1)", ""},
      {"daduraze://file%3A%2F%2F%2Fdata%2Fsave.json", ""},
      {"daduraze://intent%3A%2F%2Fscan", ""},
      {"daduraze://https%3A", ""},
      {"daduraze://", ""},
      {"daduraze://%zz", ""},
  };
  // A scheme callback without an error closes the page, so each case needs a token and a page of
  // its own.
  for (const auto& c : cases) {
    ReplyToken();
    OxtelReward::GetToken();
    RunFrames(2);
    ASSERT_TRUE(WebView::IsOpen()) << c.data;
    // The list of opened addresses grows from case to case, so only the difference in size tells
    // whether this one opened something.
    const std::size_t before = engine::Application::OpenedURLs().size();
    Scheme(c.data);
    // The page closes and the screen turns back even when the address is dropped.
    EXPECT_FALSE(WebView::IsOpen()) << c.data;
    EXPECT_EQ(engine::Screen::orientation(), ScreenOrientation::LandscapeLeft) << c.data;
    const auto& opened = engine::Application::OpenedURLs();
    if (c.opened.empty()) {
      EXPECT_EQ(opened.size(), before) << c.data;
      EXPECT_TRUE(LogContains("[Reward] Custom scheme address dropped")) << c.data;
    } else {
      ASSERT_EQ(opened.size(), before + 1) << c.data;
      EXPECT_EQ(opened.back(), c.opened);
    }
  }
  // A scheme callback with an error changes nothing.
  ReplyToken();
  OxtelReward::GetToken();
  RunFrames(2);
  const std::size_t before = engine::Application::OpenedURLs().size();
  // The address itself would be accepted, so only the error can be what stops it.
  Scheme("daduraze://https%3A%2F%2Fshop.example", "denied");
  EXPECT_TRUE(WebView::IsOpen());
  EXPECT_EQ(engine::Application::OpenedURLs().size(), before);
  EXPECT_EQ(engine::Screen::orientation(), ScreenOrientation::Portrait);
}

TEST_F(RewardPageTest, PageThatFailsToOpenReturnsToLandscape) {
  // Set before the token is asked for, as the page opens as soon as the reply is handled.
  WebView::SetOpenError("no web view");
  ReplyToken();
  OxtelReward::GetToken();
  RunFrames(3);
  EXPECT_FALSE(WebView::IsOpen());
  // No close button is pressed here, so the failure itself has to lead back to landscape.
  EXPECT_EQ(engine::Screen::orientation(), ScreenOrientation::LandscapeLeft);
}

TEST_F(RewardPageTest, WebShopOpensInTheBrowserAndLogsTheAddressWithoutTheToken) {
  ReplyToken();
  InAppLogic::GetTokenToWebShop();
  RunFrames(2);
  ASSERT_FALSE(engine::Application::OpenedURLs().empty());
  // Here the token sits in the middle of the address, so the logged form must keep
  // "&method=aghanim" after the cut.
  EXPECT_EQ(engine::Application::OpenedURLs().back(),
            std::string("http://reward.dev/ox/main/webshop?token=") + kToken + "&method=aghanim");
  EXPECT_TRUE(LogContains("[IAP] Webshop Url : http://reward.dev/ox/main/webshop?token=&method=aghanim"));
  EXPECT_FALSE(WebView::IsOpen());
  ExpectTokenNotLogged();

  // The live server's site when the registry is not on the development server.
  registry().IsDevServer = false;
  ReplyToken();
  InAppLogic::GetTokenToWebShop();
  RunFrames(2);
  // rfind with position 0 is a prefix test: a result of 0 means the address begins with this text.
  EXPECT_EQ(engine::Application::OpenedURLs().back().rfind("https://reward.live/ox/main/webshop?token=", 0), 0u);
}

TEST_F(RewardPageTest, ProductCheckEnablesOpenBuyScreensOnlyForExactlyTrue) {
  StandInPopup::Register("IAPPurchase");
  StandInPopup::Register("SeasonPass");
  Managers::UI().ShowPopup("IAPPurchase", nullptr);
  // The frames let the popup finish opening, so that it counts as an open screen when the check
  // replies.
  RunFrames(10);
  auto* open = Managers::UI().Popups().Instance("Popup_IAPPurchase")->AddComponent<BuyButtons>();
  // A closed screen is left alone.
  auto* closed = Managers::UI().Popups().Get("Popup_SeasonPass")->AddComponent<BuyButtons>();

  // Only the text "True" enables. Lower case, a JSON boolean, a trailing space and a missing
  // member all count as not available.
  const struct {
    const char* body;
    bool enables;
  } cases[] = {{R"({"response":{"available":"True"}})", true},   {R"({"response":{"available":"true"}})", false},
               {R"({"response":{"available":true}})", false},    {R"({"response":{"available":"False"}})", false},
               {R"({"response":{"available":"True "}})", false}, {R"({"response":{}})", false}};
  int expectedEnabled = 0;
  for (const auto& c : cases) {
    // The callback count starts anew in each case, while the counter on the open screen keeps
    // growing and is compared with a running total.
    int callbacks = 0;
    mem->Reply("shop/product_check", 200, c.body);
    InAppLogic::CheckPurchaseable("morvantle.pack.adfree", [&] { ++callbacks; });
    RunFrames(2);
    // The bool adds 1 or 0, so the total is 1 after the first case and stays there.
    expectedEnabled += c.enables;
    EXPECT_EQ(callbacks, c.enables ? 1 : 0) << c.body;
    EXPECT_EQ(open->enabled, expectedEnabled) << c.body;
    EXPECT_EQ(closed->enabled, 0) << c.body;
  }
  EXPECT_EQ(mem->Requests().back().url, "http://game.test/shop/product_check");
  EXPECT_EQ(mem->Requests().back().form, (FormFields{{"code", "morvantle.pack.adfree"}}));

  // A failed check only logs.
  int callbacks = 0;
  // The error reply has no "available" member and a failing status; neither the callback nor the
  // buttons may react.
  mem->Reply("shop/product_check", 500, R"({"message":"INTERNAL_ERROR"})");
  InAppLogic::CheckPurchaseable("morvantle.pack.adfree", [&] { ++callbacks; });
  RunFrames(2);
  EXPECT_EQ(callbacks, 0);
  EXPECT_TRUE(LogContains("Fail Purchaseable"));
}

// The callback must not depend on a buy screen being there to enable: with none open it still runs
// once.
TEST_F(RewardPageTest, ProductCheckWithNoScreenOpenRunsOnlyTheCallback) {
  int callbacks = 0;
  mem->Reply("shop/product_check", 200, R"({"response":{"available":"True"}})");
  InAppLogic::CheckPurchaseable("morvantle.pack.balloon", [&] { ++callbacks; });
  RunFrames(2);
  EXPECT_EQ(callbacks, 1);
  EXPECT_TRUE(LogContains("[IAP] Purchaseable True"));
}

}  // namespace
