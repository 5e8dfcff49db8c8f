// The in-app web page: the view's settings, the open answer and the log line of every callback.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Managers.h"
#include "engine/log/Debug.h"
#include "engine/platform/WebView.h"
#include "state/GameManager.h"
#include "support/GameFixture.h"

namespace {

using engine::platform::WebView;
using engine::platform::WebViewCallback;
using Type = engine::platform::WebViewCallbackType;

// The log is cleared after the base set-up, so that the counts and searches in a test see only
// lines written from that point on.
class GameWebViewTest : public testing_support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    engine::Debug::ClearLines();
  }
  // Copies the text of the log lines from index first to the end. Taking Lines().size() before an
  // action and passing it here gives just what that action logged, in order, or an empty list when
  // it logged nothing. The log must not be cleared in between, or the index no longer fits.
  static std::vector<std::string> LinesSince(std::size_t first) {
    std::vector<std::string> out;
    const auto& lines = engine::Debug::Lines();
    for (std::size_t i = first; i < lines.size(); ++i) out.push_back(lines[i].text);
    return out;
  }
};

TEST_F(GameWebViewTest, OpensFullScreenWithAFreshSessionAndTheGamesScheme) {
  Managers::Game().ShowGameWebView("https://example.com/terms");
  ASSERT_TRUE(WebView::IsOpen());
  // ASSERT rather than EXPECT, because the page is read through Current() next and nothing after
  // this makes sense without exactly one opened page.
  ASSERT_EQ(WebView::Opened().size(), 1u);
  const auto& page = WebView::Current();
  EXPECT_EQ(page.url, "https://example.com/terms");
  EXPECT_EQ(page.settings.style, engine::platform::WebViewStyle::FullScreen);
  EXPECT_EQ(page.settings.orientation, engine::platform::WebViewOrientation::Default);
  EXPECT_TRUE(page.settings.clearCookies);
  EXPECT_TRUE(page.settings.clearCache);
  EXPECT_TRUE(page.settings.showNavigationBar);
  EXPECT_TRUE(page.settings.showCloseButton);
  EXPECT_TRUE(page.settings.multipleWindows);
  // The whole list is compared, so a second scheme would fail as well as a changed one. The space
  // after USER_ is part of the expected text.
  EXPECT_EQ(page.settings.customSchemes, (std::vector<std::string>{"USER_ CUSTOM_SCHEME"}));
}

// The first check runs before any frame and would fail if the answer were given inside
// ShowGameWebView itself.
TEST_F(GameWebViewTest, TheOpenAnswerComesInTheNextFrame) {
  Managers::Game().ShowGameWebView("https://example.com/a");
  EXPECT_FALSE(engine::Debug::Contains("OnCallback: Open"));
  RunFrames(1);
  EXPECT_EQ(engine::Debug::Count("OnCallback: Open"), 1);
  EXPECT_FALSE(engine::Debug::Contains("Fail to open WebView."));
  EXPECT_TRUE(WebView::IsOpen());
  RunFrames(3);
  EXPECT_EQ(engine::Debug::Count("OnCallback: Open"), 1) << "answered once";
}

TEST_F(GameWebViewTest, AFailedOpenIsLoggedAndLeavesNothingOpen) {
  // The error is set before the open; the answer that arrives one frame later carries it to the
  // log.
  WebView::SetOpenError("no network");
  Managers::Game().ShowGameWebView("https://example.com/a");
  RunFrames(1);
  EXPECT_TRUE(engine::Debug::Contains("Fail to open WebView. Error:no network"));
  EXPECT_FALSE(WebView::IsOpen());
  // Raise returns false when there is no open view to take the callback, which confirms the failed
  // open from the callback side too.
  EXPECT_FALSE(WebView::Raise({Type::PageLoaded, "https://example.com/a", "", ""})) << "no view to report";
}

// One callback and its full effect: lines holds every log line expected, in order, and staysOpen
// tells whether the view is still open afterwards.
struct CallbackCase {
  const char* name;
  WebViewCallback callback;
  std::vector<std::string> lines;
  bool staysOpen;
};

// Each callback is written as kind, url, data, error. The first line logged names the kind, and
// what follows depends on the content: a scheme without CUSTOM_SCHEME in it adds nothing, an error
// replaces the scheme line, and a script logs data and error together even when one is empty.
// Close ends the view only when its error is empty; with "busy" the view stays open.
TEST_F(GameWebViewTest, EveryCallbackIsLoggedByItsKind) {
  const CallbackCase cases[] = {
      {"page started", {Type::PageStarted, "https://x/p", "", ""},
       {"OnCallback: PageStarted", "PageStarted Url : https://x/p"}, true},
      {"page loaded", {Type::PageLoaded, "https://x/p", "", ""},
       {"OnCallback: PageLoaded", "Loaded Page:https://x/p"}, true},
      {"the game's scheme", {Type::CustomScheme, "", "USER_ CUSTOM_SCHEME", ""},
       {"OnCallback: CustomScheme", "scheme:USER_ CUSTOM_SCHEME"}, true},
      {"a scheme containing the marker", {Type::CustomScheme, "", "game://CUSTOM_SCHEME/reward?id=3", ""},
       {"OnCallback: CustomScheme", "scheme:game://CUSTOM_SCHEME/reward?id=3"}, true},
      {"another scheme", {Type::CustomScheme, "", "game://reward", ""}, {"OnCallback: CustomScheme"}, true},
      {"a failed scheme", {Type::CustomScheme, "", "USER_ CUSTOM_SCHEME", "denied"},
       {"OnCallback: CustomScheme", "Fail to custom scheme. Error:denied"}, true},
      {"a script result", {Type::ExecuteJavascript, "", "42", ""},
       {"OnCallback: ExecuteJavascript", "ExecuteJavascript data : 42, error : "}, true},
      {"a failed script", {Type::ExecuteJavascript, "", "", "undefined"},
       {"OnCallback: ExecuteJavascript", "ExecuteJavascript data : , error : undefined"}, true},
      {"an open error", {Type::Open, "", "", "timeout"},
       {"OnCallback: Open", "Fail to open WebView. Error:timeout"}, true},
      {"a close error", {Type::Close, "", "", "busy"},
       {"OnCallback: Close", "Fail to close WebView. Error:busy"}, true},
      {"a window opens", {Type::MultiWindowOpen, "", "", ""}, {"OnCallback: MultiWindowOpen", "MultiWindowOpen"}, true},
      {"a window closes", {Type::MultiWindowClose, "", "", ""}, {"OnCallback: MultiWindowClose", "MultiWindowClose"}, true},
      {"back", {Type::GoBack, "", "", ""}, {"OnCallback: GoBack", "GoBack"}, true},
      {"forward", {Type::GoForward, "", "", ""}, {"OnCallback: GoForward", "GoForward"}, true},
      {"closed", {Type::Close, "", "", ""}, {"OnCallback: Close"}, false},
      {"closed by the back button", {Type::BackButtonClose, "", "", ""},
       {"OnCallback: BackButtonClose", "BackButtonClose"}, false},
  };
  for (const CallbackCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Most cases leave their view open, so it is dropped before the next one opens. No frame runs
    // in this loop, so the open answer due in the next frame cannot mix with the lines under test.
    WebView::Clear();
    Managers::Game().ShowGameWebView("https://x/p");
    // Taken after the open, so that anything ShowGameWebView logs itself is left out of the
    // comparison.
    const std::size_t first = engine::Debug::Lines().size();
    EXPECT_TRUE(WebView::Raise(c.callback));
    EXPECT_EQ(LinesSince(first), c.lines);
    EXPECT_EQ(WebView::IsOpen(), c.staysOpen);
  }
}

}  // namespace
