#pragma once
// The coupon and reward page: a one-time token from the game server ("coupon/token") opens the
// reward site's login page in the in-app web view, in portrait. When the page ends on the custom
// scheme "daduraze://" + an escaped address, the view closes and that address (http or https
// only) opens in the device's browser; closing the page returns the screen to landscape left.
// The token is a secret: no log line carries it.
#include <string>

#include "engine/net/Http.h"

class Response;
namespace engine::platform {
struct WebViewCallback;
}

class OxtelReward {
 public:
  static constexpr const char* kScheme = "daduraze://";
  static constexpr const char* kLoginPath = "main/login?token=";

  // The reward site's address of the development or of the live server (a setting).
  static std::string SiteAddress();

  static void GetToken();
  static void SuccessToken(const Response& res);
  static void ShowRewardPage(const std::string& url);
  static void OnCallback(const engine::platform::WebViewCallback& callback);

  // The "coupon/token" form fields, in their order.
  static engine::net::FormFields TokenFields();
  // The reply's token: none when the reply has no non-empty text "token".
  static std::optional<std::string> ReadToken(const Response& res);
  // The reply as log text, its token left out.
  static std::string ReplyWithoutToken(const Response& res);
  // An address with the value of its "token" query parameter left out.
  static std::string WithoutToken(const std::string& url);
  // Whether text is an http or https address.
  static bool IsWebAddress(const std::string& text);
};
