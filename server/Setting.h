#pragma once
// The facts about this device and build that every server call sends, fixed once at boot after
// the country look-up: device id, store provider, device type, application version, language,
// device culture, country and the game server's address. The boot step then hands over to the
// service gate.
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "server/http/Log.h"

namespace engine::net {
struct HttpResponse;
}

// One named build-settings entry.
class SettingInfo {
 public:
  enum class SSType { none = 0, dev = 1, live = 2 };

  bool isLive = false;
  std::string gameServerUrl;
  std::string log_event_url;
  SSType ssType = SSType::none;
  Log::Level logLevel = Log::Level::Info;

  // The entries by name, in order: "build", "base", "dev", "live".
  static const std::vector<std::pair<std::string, SettingInfo>>& setting();
  // The "dev" entry (every build takes it), after the log line "Game Setting", "build", "dev".
  static SettingInfo build();
};

// The device languages the game server accepts as a user language.
class LocaleManager {
 public:
  // Korean, English, ChineseSimplified, ChineseTraditional, Japanese, Russian, Spanish, Portuguese,
  // German, French, Italian, Thai, Indonesian, Vietnamese.
  static const std::vector<std::string>& SERVICE_LANGUAGE();
  // The device language when it is accepted, else "English".
  static std::string GetCurrentLanguage();
};

class Setting {
 public:
  static bool isLive;
  static std::string version;
  static std::string uid;
  static std::string device_type;
  static std::string provider;
  static std::string networkType;
  static std::string networkData;
  static std::string gameServerUrl;
  static std::string device_uid;
  static std::string log_event_url;
  // The current language name; its case depends on where it was last set, so compare it lower-cased.
  static std::string language;
  static SettingInfo::SSType ssType;
  static std::string culture;
  static std::string countryInfo;
  static bool init;

  static constexpr int BuildType = 1;
  static std::string getProvider() { return "googleplay"; }
  static std::string getDeviceType() { return "aos"; }

  // Starts the country look-up; the rest of the boot step runs when it answers.
  static void Init();
  // The look-up: a plain GET of the service's "json" path, not through HttpManager.
  static void TestCountry();
  // The look-up's completion; null when no reply came.
  static void OnRequestFinisehd(const engine::net::HttpResponse* resp);

  // Canonical language name of a stored name or short code ("kr" -> "Korean"); empty otherwise.
  static std::string GetLanguageToUpper(std::string_view locale);
  // The sixteen fields of "auth/login", in order.
  static std::vector<std::pair<std::string, std::string>> getParamForGameLogin();
  static std::map<std::string, std::string> getParamForGameLogin2();
  // The ten languages the game shows; any other becomes English at boot.
  static bool IsSupportedLanguage(std::string_view name);

  // A new run.
  static void ResetStatics();
};
