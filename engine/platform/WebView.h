#pragma once
// Stand-in of the in-app web view: one view at a time, opened with its settings and a callback
// that receives everything the view reports. Opening is answered in the next frame with an Open
// callback (carrying the configured error, none by default; a failed open leaves nothing open).
// Every other callback is raised by a test or the runner on the open view:
//   WebView::Open("https://example.com", settings, [](const WebViewCallback& c) { ... });
//   WebView::Raise({WebViewCallbackType::PageLoaded, "https://example.com", "", ""});
#include <functional>
#include <string>
#include <vector>

namespace engine::platform {

enum class WebViewStyle { Window, FullScreen };
enum class WebViewOrientation { Default, Portrait, Landscape };

struct WebViewSettings {
  WebViewStyle style = WebViewStyle::Window;
  WebViewOrientation orientation = WebViewOrientation::Default;
  bool clearCookies = false;
  bool clearCache = false;
  bool showNavigationBar = false;
  std::string navigationBarColor;  // "#RRGGBB"; empty: the platform's
  std::string title;
  bool showBackButton = false;
  bool showForwardButton = false;
  bool showCloseButton = false;
  bool multipleWindows = false;
  // Schemes whose links are handed to the game as CustomScheme callbacks instead of loading.
  std::vector<std::string> customSchemes;
};

enum class WebViewCallbackType {
  Open,
  Close,
  PageStarted,
  PageLoaded,
  CustomScheme,
  ExecuteJavascript,
  MultiWindowOpen,
  MultiWindowClose,
  GoBack,
  GoForward,
  BackButtonClose,
};
const char* WebViewCallbackTypeName(WebViewCallbackType type);

struct WebViewCallback {
  WebViewCallbackType type = WebViewCallbackType::Open;
  std::string url;    // PageStarted, PageLoaded
  std::string data;   // CustomScheme, ExecuteJavascript
  std::string error;  // empty: none
};

using WebViewListener = std::function<void(const WebViewCallback&)>;

struct WebViewPage {
  std::string url;
  WebViewSettings settings;
};

class WebView {
 public:
  // Opens url in place of any view already open; the Open callback follows in the next frame.
  static void Open(std::string url, WebViewSettings settings, WebViewListener listener);
  // Sends c to the open view's listener; false (and nothing sent) when no view is open. A Close
  // without an error and a BackButtonClose close the view after the listener ran.
  static bool Raise(const WebViewCallback& c);

  // The game closes the open view: its listener hears a Close callback; false when none is open.
  static bool Close();

  // The error the next opens report (empty: they succeed).
  static void SetOpenError(std::string error);

  static bool IsOpen();
  // The open page; meaningful only while IsOpen.
  static const WebViewPage& Current();
  // Every page asked for, in order.
  static const std::vector<WebViewPage>& Opened();
  // Closes the view without a callback and forgets the record and the configured error.
  static void Clear();
};

}  // namespace engine::platform
