/*
 * Gathers the device and build facts at boot and hands them out as login fields. Init sends the
 * country look-up; its completion fills the statics, refreshes the title logo and starts
 * OxtelService, while a failed look-up reports an error and leaves the statics as they were.
 * Language names pass through a table of lower-case names and a list of shown languages before
 * they are kept. The login fields are read from the statics and the device facts at the time of
 * the call.
 */
#include "server/Setting.h"

#include "engine/host/Application.h"
#include "engine/io/Preferences.h"
#include "engine/json/Json.h"
#include "engine/log/Debug.h"
#include "engine/net/Http.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/text/Format.h"
#include "server/BootSettings.h"
#include "server/OxtelService.h"
#include "server/TitleController.h"
#include "engine/text/CaseFolding.h"

bool Setting::isLive = false;
std::string Setting::version;
std::string Setting::uid;
std::string Setting::device_type;
std::string Setting::provider;
std::string Setting::networkType;
std::string Setting::networkData;
std::string Setting::gameServerUrl;
std::string Setting::device_uid;
std::string Setting::log_event_url;
std::string Setting::language = "English";
SettingInfo::SSType Setting::ssType = SettingInfo::SSType::none;
std::string Setting::culture;
std::string Setting::countryInfo;
bool Setting::init = false;

namespace {

// Sets the live flag alone; the other members keep their defaults, and OnRequestFinisehd copies
// the address and ssType from there into Setting.
SettingInfo Entry(bool live) {
  SettingInfo e;
  e.isLive = live;
  return e;
}

}  // namespace

const std::vector<std::pair<std::string, SettingInfo>>& SettingInfo::setting() {
  static const std::vector<std::pair<std::string, SettingInfo>> kSetting = {
      {"build", Entry(false)}, {"base", Entry(false)}, {"dev", Entry(false)}, {"live", Entry(true)}};
  return kSetting;
}

SettingInfo SettingInfo::build() {
  Log::Info("Game Setting", "build", "dev");
  for (const auto& [name, entry] : setting())
    if (name == "dev") return entry;
  // Reached only if "dev" is taken out of the list; the default entry is not live.
  return {};
}

const std::vector<std::string>& LocaleManager::SERVICE_LANGUAGE() {
  static const std::vector<std::string> kLanguages = {
      "Korean", "English", "ChineseSimplified", "ChineseTraditional", "Japanese", "Russian", "Spanish",
      "Portuguese", "German", "French", "Italian", "Thai", "Indonesian", "Vietnamese"};
  return kLanguages;
}

// Looks at the device's language, not at Setting::language, and the match is case-sensitive.
std::string LocaleManager::GetCurrentLanguage() {
  const std::string& device = engine::platform::DeviceInfo::SystemLanguage();
  for (const auto& l : SERVICE_LANGUAGE())
    if (l == device) return l;
  return "English";
}

// Expects the canonical spelling: "korean" is not found. Russian, Italian, Indonesian and
// Vietnamese are in SERVICE_LANGUAGE but not in this list.
bool Setting::IsSupportedLanguage(std::string_view name) {
  static const char* const kShown[] = {"Korean", "English", "Japanese", "ChineseSimplified", "ChineseTraditional",
                                       "German", "French",  "Portuguese", "Spanish",         "Thai"};
  for (const char* l : kShown)
    if (name == l) return true;
  return false;
}

// The input is lower-cased before the search, so "KR" gives "Korean". A new key must be written in
// lower case or it can never match.
std::string Setting::GetLanguageToUpper(std::string_view locale) {
  static const std::pair<const char*, const char*> kMap[] = {
      {"korean", "Korean"},
      {"kr", "Korean"},
      {"english", "English"},
      {"en", "English"},
      {"japanese", "Japanese"},
      {"jp", "Japanese"},
      {"chinesesimplified", "ChineseSimplified"},
      {"cn", "ChineseSimplified"},
      {"chinesetraditional", "ChineseTraditional"},
      {"tw", "ChineseTraditional"},
      {"german", "German"},
      {"french", "French"},
      {"portuguese", "Portuguese"},
      {"spanish", "Spanish"},
      {"thai", "Thai"},
      {"russian", "Russian"},
      {"italian", "Italian"},
      {"indonesian", "Indonesian"},
      {"vietnamese", "Vietnamese"},
  };
  const std::string lower = engine::text::ToLowerAscii(locale);
  for (const auto& [in, out] : kMap)
    if (lower == in) return out;
  return {};
}

void Setting::Init() { TestCountry(); }

void Setting::TestCountry() {
  // Without loaded settings or an address no request is sent, and the failure path runs at once,
  // inside the call to Init.
  const std::string base = BootSettings::IsLoaded() ? BootSettings::Get().geolocation : std::string();
  if (base.empty()) {
    OnRequestFinisehd(nullptr);
    return;
  }
  engine::net::HttpRequest request;
  request.method = "GET";
  // Both spellings of the base end in a single slash before "json". Reading back() needs the test
  // for an empty base above.
  request.url = base.back() == '/' ? base + "json" : base + "/json";
  engine::net::Http::Send(std::move(request),
                          [](const engine::net::HttpResponse& resp) { OnRequestFinisehd(&resp); });
}

void Setting::OnRequestFinisehd(const engine::net::HttpResponse* resp) {
  std::string country;
  // resp is null when TestCountry had no address, so the pointer must be tested before its
  // members.
  bool read = resp && resp->delivered && resp->success;
  if (read) {
    // A body that is not a JSON object with a text "countryCode" counts as a failed look-up.
    auto doc = engine::json::Document::Parse(resp->body);
    read = doc && doc->Root().Member("countryCode").GetString(country);
  }
  if (!read) {
    Log::Info("Fail Setting Init");
    // Any failed look-up is reported as 404, whatever status the reply had. Returning here leaves
    // init false, so the title's Init sends the look-up again.
    OxtelService::CheckError(404);
    return;
  }
  engine::Debug::Log("data : " + country);

  const engine::platform::DeviceFacts& device = engine::platform::DeviceInfo::Facts();
  uid = device.deviceUniqueIdentifier;
  device_uid = uid;
  engine::PlayerPrefs::SetString("device_uid", device_uid);
  provider = getProvider();
  device_type = getDeviceType();

  const SettingInfo entry = SettingInfo::build();
  isLive = entry.isLive;
  ssType = entry.ssType;
  version = engine::Application::version();
  gameServerUrl = entry.gameServerUrl;

  const std::string stored = engine::PlayerPrefs::GetString("language");
  // A stored "jp" becomes "Japanese". A stored name outside the table gives an empty text, and
  // "vietnamese" gives "Vietnamese"; neither passes the check below, so both end as "English".
  language = stored.empty() ? device.systemLanguage : GetLanguageToUpper(stored);
  if (!IsSupportedLanguage(language)) language = "English";

  // Every number and date is formatted and parsed with invariant rules already; the device's
  // culture is only reported.
  culture = device.cultureName;
  countryInfo = country;
  init = true;

  // Must come after the language is settled, since SetTitleLogo picks its picture by it. The title
  // may be absent, for example when its scene is not loaded.
  if (TitleController* title = TitleController::Find()) title->SetTitleLogo();
  OxtelService::Init();
}

// lang_user follows the device: on an Italian device with no stored language it is "Italian",
// while Setting::language has become "English". Model and system name are encoded here because
// they can hold spaces and other reserved characters; the other values go out as they are.
std::vector<std::pair<std::string, std::string>> Setting::getParamForGameLogin() {
  const engine::platform::DeviceFacts& d = engine::platform::DeviceInfo::Facts();
  return {
      {"device_uid", d.deviceUniqueIdentifier},
      {"build_type", engine::text::FormatInt(BuildType)},
      {"device_type", device_type},
      {"provider", provider},
      {"network_type", networkType},
      {"network_uid", networkData},
      {"version", version},
      {"lang_user", LocaleManager::GetCurrentLanguage()},
      {"lang_device", d.systemLanguage},
      {"culture", culture},
      {"country", countryInfo},
      {"extra1", engine::net::EncodeComponent(d.model)},
      {"extra2", engine::net::EncodeComponent(d.operatingSystem)},
      {"extra3", engine::text::FormatInt(d.systemMemorySize)},
      {"extra4", d.graphicsDeviceType},
      {"extra5", engine::text::FormatInt(d.graphicsMemorySize)},
  };
}

// The map sorts by name, so the order of the login fields is lost. The sixteen names differ, so
// none overwrites another.
std::map<std::string, std::string> Setting::getParamForGameLogin2() {
  std::map<std::string, std::string> out;
  for (auto& [k, v] : getParamForGameLogin()) out[k] = v;
  return out;
}

// Restores the starting values given at the top of the file; a new static needs a line in both
// places. With init false again, the next boot repeats the country look-up.
void Setting::ResetStatics() {
  isLive = false;
  version.clear();
  uid.clear();
  device_type.clear();
  provider.clear();
  networkType.clear();
  networkData.clear();
  gameServerUrl.clear();
  device_uid.clear();
  log_event_url.clear();
  language = "English";
  ssType = SettingInfo::SSType::none;
  culture.clear();
  countryInfo.clear();
  init = false;
}
