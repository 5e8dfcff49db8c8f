/*
 * Fetches a one-time token, opens a web page with it and reacts to what the web view reports.
 * GetToken sends the request, FinishToken sorts the reply, SuccessToken builds the address and
 * ShowRewardPage opens it; from then on OnCallback handles the view's events. The class keeps no
 * state of its own. What the steps share is the screen orientation: ShowRewardPage turns it to
 * portrait, and a failed open or a closing event turns it back.
 */
#include "server/OxtelReward.h"

#include <fmt/format.h>

#include "core/Managers.h"
#include "engine/host/Application.h"
#include "engine/input/Screen.h"
#include "engine/platform/WebView.h"
#include "server/Sites.h"
#include "server/OxtelService.h"
#include "server/SDKManager.h"
#include "server/Setting.h"
#include "server/http/HttpManager.h"

namespace {

using engine::platform::WebView;
using engine::platform::WebViewCallback;
using engine::platform::WebViewCallbackType;

// The same text ends kLoginPath, so WithoutToken also covers the address that SuccessToken builds.
constexpr std::string_view kTokenKey = "token=";

// A failed request ends here with a log line: no page opens and the orientation has not been
// touched yet.
void FinishToken(const Response& res) {
  if (res.Success) OxtelReward::SuccessToken(res);
  else Log::Error("Fail Token");
}

// Escapes quotes and backslashes so that a key can be written back as JSON: a"b becomes "a\"b".
std::string QuoteKey(std::string_view key) {
  std::string out = "\"";
  for (char c : key) {
    if (c == '"' || c == '\\') out.push_back('\\');
    out.push_back(c);
  }
  return out + "\"";
}

}  // namespace

std::string OxtelReward::SiteAddress() {
  // Until the registry exists this counts as the live server.
  const bool dev = Managers::Instance() && Managers::Instance()->IsDevServer;
  return Sites::Get(dev).reward;
}

engine::net::FormFields OxtelReward::TokenFields() {
  // Without an SDK manager the last field is still sent, with an empty value. The two aid fields
  // are likewise empty until OxtelService::SetTrackingUidInfo has filled them.
  SDKManager* sdk = Managers::Sdk();
  return {{"device_uid", Setting::device_uid},
          {"build_type", "1"},
          {"network_uid", Setting::networkData},
          {"device_type", Setting::device_type},
          {"version", engine::Application::version()},
          {"lang_user", Setting::language},
          {"aid_type", OxtelService::ServiceData.aid_type.value_or("")},
          {"aid", OxtelService::ServiceData.aid.value_or("")},
          {"singular_user_id", sdk ? sdk->attributionCustomUserId : std::string()}};
}

std::optional<std::string> OxtelReward::ReadToken(const Response& res) {
  std::string token;
  const engine::json::In member = res.Json["token"];
  // The type test comes first, so a number or null under "token" counts as no token.
  if (!member.IsString() || !member.GetString(token) || token.empty()) return std::nullopt;
  return token;
}

// Rebuilds the top level member by member: {"token":"abc","code":1} gives {"code":1}. A reply that
// is not an object has no member to drop and is returned as it is.
std::string OxtelReward::ReplyWithoutToken(const Response& res) {
  const engine::json::In root = res.Json.Root();
  if (!root.IsObject()) return res.Json.ToString();
  std::string out = "{";
  bool first = true;
  for (std::size_t i = 0; i < root.Size(); ++i) {
    if (root.KeyAt(i) == "token") continue;
    // The comma depends on what was already written, not on i, because the skipped token may be
    // the first member.
    if (!first) out += ",";
    first = false;
    out += QuoteKey(root.KeyAt(i)) + ":" + root.ValueAt(i).Serialize();
  }
  return out + "}";
}

// Empties the value but keeps the key: "main/login?token=abc&lang=ko" becomes
// "main/login?token=&lang=ko".
std::string OxtelReward::WithoutToken(const std::string& url) {
  std::string out = url;
  std::size_t at = 0;
  while ((at = out.find(kTokenKey, at)) != std::string::npos) {
    // The key must follow '?' or '&'; otherwise the tail of a longer name such as "mytoken=" would
    // match too.
    const bool parameterStart = at > 0 && (out[at - 1] == '?' || out[at - 1] == '&');
    const std::size_t value = at + kTokenKey.size();
    if (parameterStart) {
      std::size_t end = out.find_first_of("&#", value);
      if (end == std::string::npos) end = out.size();
      out.erase(value, end - value);
    }
    // Resumes behind the key just handled; searching from its start again would find the same key
    // for ever.
    at = value;
  }
  return out;
}

bool OxtelReward::IsWebAddress(const std::string& text) {
  auto starts = [&text](std::string_view prefix) {
    if (text.size() <= prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
  };
  return starts("http://") || starts("https://");
}

void OxtelReward::GetToken() {
  const auto fields = TokenFields();
  HttpParams params;
  // RequestArray takes one flat list, so names and values must alternate: name, value, name,
  // value.
  for (const auto& [k, v] : fields) {
    params.push_back(k);
    params.push_back(v);
  }
  HttpManager::RequestArray("coupon/token", params, true, &FinishToken);
}

void OxtelReward::SuccessToken(const Response& res) {
  // Logged before the token is checked, so a reply without one can still be read in the log.
  Log::Info("Success Token", ReplyWithoutToken(res));
  const std::optional<std::string> token = ReadToken(res);
  if (!token) {
    Log::Error("Fail Token");
    return;
  }
  ShowRewardPage(SiteAddress() + kLoginPath + *token);
}

void OxtelReward::ShowRewardPage(const std::string& url) {
  Log::Info("[Reward] Page Url : " + WithoutToken(url));
  // Turned before the view opens, which is why OnCallback has to turn it back when the open fails.
  engine::Screen::SetOrientation(engine::ScreenOrientation::Portrait);
  engine::platform::WebViewSettings settings;
  settings.style = engine::platform::WebViewStyle::FullScreen;
  settings.orientation = engine::platform::WebViewOrientation::Portrait;
  // With cookies and cache cleared, no session of an earlier visit carries over; the token in the
  // address does the sign-in.
  settings.clearCookies = true;
  settings.clearCache = true;
  settings.showNavigationBar = true;
  settings.navigationBarColor = "#4B96E6";
  settings.title = "Oxtel Reward";
  settings.showBackButton = true;
  settings.showForwardButton = true;
  settings.showCloseButton = true;
  settings.multipleWindows = true;
  settings.customSchemes = {"USER_CUSTOM_SCHEME", kScheme};
  WebView::Open(url, std::move(settings), &OxtelReward::OnCallback);
}

void OxtelReward::OnCallback(const WebViewCallback& c) {
  switch (c.type) {
    case WebViewCallbackType::Open:
      if (c.error.empty()) break;
      Log::Error("[Reward] WebView open fail", c.error);
      // A page that failed to open leaves nothing on screen: back to the game's orientation.
      engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeLeft);
      break;
    case WebViewCallbackType::Close:
    case WebViewCallbackType::BackButtonClose:
      // A close error is only logged; the orientation is restored either way.
      if (!c.error.empty()) Log::Error("[Reward] WebView close fail", c.error);
      engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeLeft);
      break;
    case WebViewCallbackType::PageLoaded:
      if (!c.url.empty()) Log::Info("[Reward] Page Loaded : " + WithoutToken(c.url));
      break;
    case WebViewCallbackType::CustomScheme: {
      if (!c.error.empty()) {
        Log::Error("[Reward] Custom scheme fail", c.error);
        return;
      }
      if (c.data == kScheme || c.data.find("CUSTOM_SCHEME") != std::string::npos)
        Log::Info("[Reward] scheme : " + WithoutToken(c.data));
      // Closes before the address is checked, so a dropped address leaves the player in the game,
      // not on the page.
      WebView::Close();
      const std::size_t prefix = std::string_view(kScheme).size();
      std::string address;
      // Data no longer than the prefix gives an empty text, which IsWebAddress refuses.
      const std::string escaped = c.data.size() > prefix ? c.data.substr(prefix) : std::string();
      // Decoding has to come first: the escaped form starts with "https%3A%2F%2F" and would fail
      // the prefix test.
      if (!engine::net::DecodeComponent(escaped, address) || !IsWebAddress(address)) {
        Log::Warning("[Reward] Custom scheme address dropped (not http or https)", WithoutToken(escaped));
        return;
      }
      engine::Application::OpenURL(address);
      break;
    }
    case WebViewCallbackType::MultiWindowOpen:
    case WebViewCallbackType::MultiWindowClose:
    case WebViewCallbackType::GoBack:
    case WebViewCallbackType::GoForward:
      Log::Info(fmt::format("[Reward] {0}", engine::platform::WebViewCallbackTypeName(c.type)));
      break;
    case WebViewCallbackType::PageStarted:
    case WebViewCallbackType::ExecuteJavascript:
      break;
  }
}
