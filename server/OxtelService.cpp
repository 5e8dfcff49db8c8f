/*
 * Drives the boot from the first gate request to the loaded player data and keeps what it learns
 * in static members. Replies arrive in callbacks: a success runs the next step, a failure goes to
 * CheckError. Two checksums decide whether the display texts come from the cache or from a
 * download. After sign-in, two coroutines poll DataManager until the tables, and later the
 * records, are in. Init has to run before the other gate requests, since it sets client_key and
 * registers the sites.
 */
#include "server/OxtelService.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "core/DeferredCallHelper.h"
#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/popups/StandInPopup.h"
#include "data/DataManager.h"
#include "data/handlers/TranslateHandler.h"
#include "core/FontManager.h"
#include "engine/host/Application.h"
#include "engine/host/Engine.h"
#include "engine/io/Preferences.h"
#include "engine/json/Json.h"
#include "engine/log/Debug.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/net/Http.h"
#include "engine/text/Format.h"
#include "server/AuthLogic.h"
#include "server/BootSettings.h"
#include "server/DataSingleLogic.h"
#include "server/DumpLogic.h"
#include "server/PlayerLogic.h"
#include "server/SDKManager.h"
#include "server/ServerManager.h"
#include "server/Setting.h"
#include "server/Sites.h"
#include "server/TitleController.h"
#include "server/http/HttpManager.h"
#include "state/records/Json_Client_Player.h"
#include "engine/text/CaseFolding.h"

// Empty until Init or ResetStatics takes a key from the boot settings.
std::string OxtelService::client_key;
ServiceData OxtelService::ServiceData;
std::map<std::string, std::string> OxtelService::codeDict;
// 0 means that no usable text cache was found; CheckLocale then downloads.
int64_t OxtelService::clientChecksum = 0;
// 0 means that the gate listed no matching language or that its checksum could not be read.
int64_t OxtelService::serverChecksum = 0;
std::string OxtelService::clientLocaleData;
std::string OxtelService::cleint_version;
std::map<std::string, std::string> OxtelService::DumpLists;
std::map<std::string, std::string> OxtelService::DataSingleList;
std::vector<ModelList> OxtelService::ModelLists;
bool OxtelService::newID = false;
// Tells GetOXLocale whether the key and the sites are set up; if not, it starts the boot over
// through Init.
bool OxtelService::_isInit = false;
std::vector<Json_ForbiddenWord> OxtelService::_forbiddenList;
std::string OxtelService::ErrorMessage;
std::string OxtelService::Language = "English";
std::string OxtelService::GameState;

namespace {

// The running record wait (StopDumpLoad ends it).
engine::RoutineHandle g_dumpWait;

// The result starts empty, so a member that yields no text reads as "" and the gate's fields need
// no separate check for it.
std::string Text(engine::json::In v) {
  std::string s;
  v.GetString(s);
  return s;
}

// Out-of-range numbers keep their sign (a huge "state" still means open).
int32_t Int32(engine::json::In v) {
  // Example: a "state" of 3000000000 becomes 2147483647. A plain cast would wrap it to
  // -1294967296, and CheckServer would take the server for closed.
  int64_t n = 0;
  v.GetInt64(n);
  return static_cast<int32_t>(std::clamp<int64_t>(n, INT32_MIN, INT32_MAX));
}

// Does nothing while the registry or the SDK manager is absent, so the boot steps can report
// without checking first.
void SendAnalytics(const char* name) {
  if (!Managers::Instance()) return;
  if (SDKManager* sdk = Managers::Sdk()) sdk->SendEvent(name, true, true);
}

engine::FileSystem& Files() { return engine::Engine::Get().files; }

// The result is that of the write alone; a folder that could not be created shows up as a failed
// write.
bool WriteFileInFolder(const std::string& folder, const std::string& path, std::string_view text) {
  if (!Files().DirectoryExists(folder)) Files().CreateDirectory(folder);
  return Files().WriteAllText(path, text);
}

// Callers turn an unreadable checksum into 0, the value that stands for "none" in both checksum
// fields.
std::optional<int64_t> ParseChecksum(const std::string& text) { return engine::text::ParseInt(text); }

// Inclusive on both sides: -24 and 24 are still accepted.
constexpr int64_t kMaxOffsetHours = 24;

}  // namespace

std::string OxtelService::LocaleCachePath() {
  return engine::Application::persistentDataPath() + kLocaleFolder + kLocaleFile;
}

std::string OxtelService::ServiceDataPath() {
  return engine::Application::persistentDataPath() + kServiceDataFolder + kServiceDataFile;
}

// ---- the gate

void OxtelService::Init() {
  // The order matters: the HTTP layer, the key and the site addresses must be in place before
  // GetOXData sends the first request.
  HttpManager::Init();
  const bool dev = Managers::Instance() && Managers::Instance()->IsDevServer;
  // Without boot settings client_key keeps the value it had.
  if (BootSettings::IsLoaded()) {
    const BootClientKeys& keys = BootSettings::Get().clientKey;
    client_key = dev ? keys.development : keys.live;
  }
  Sites::RegisterServiceGate(dev);
  Sites::RegisterReward(dev);
  GetOXData();
  _isInit = true;
  SetForbideenList();
}

void OxtelService::GetOXData() {
  HttpManager::Request(HttpManager::Type::Service, "gate/info",
                       HttpManager::MakeParam("client_key", client_key, "provider", Setting::provider, "version",
                                              Setting::version, "locale", engine::text::ToLowerAscii(Setting::language)),
                       true, [](const Response& res) {
                         // Runs for a success and a failure alike, so that ErrorMessage can come
                         // from the cached texts before CheckError opens a popup.
                         SetLocalLocale();
                         if (res.Success) SuccessGetOXData(res);
                         else CheckError(res.StatusCode);
                       });
}

// Collects the answer in a local object and stores it only once a game server is found, so an
// answer without one leaves the earlier ServiceData whole. It then settles the language, writes
// the file and goes on to CheckLocale.
void OxtelService::SuccessGetOXData(const Response& res) {
  Log::Info("Success", res.Json);
  ::ServiceData data;
  bool isMaster = false;
  res.Json["is_master"].GetBool(isMaster);
  data.is_master = isMaster;

  engine::json::In values = res.Json["value"];
  for (std::size_t i = 0; i < values.Size(); ++i)
    data.value[Text(values.At(i).Member("key"))] = Text(values.At(i).Member("value"));

  engine::json::In provider = res.Json["provider"];
  data.provider.limit_version = Text(provider.Member("limit_version"));
  data.provider.update_url = Text(provider.Member("update_url"));
  data.provider.provider = Text(provider.Member("provider"));
  data.provider.recom_version = Text(provider.Member("recom_version"));

  engine::json::In servers = res.Json["server"];
  if (!servers.IsArray() || servers.Size() == 0) {
    // Without a game server there is nothing to sign in to: the boot ends here.
    Log::Error("[Gate] No game server in the gate's answer", res.Json);
    // The status is chosen here and is not the reply's own: the request itself succeeded.
    CheckError(404);
    return;
  }
  // Only the first listed server is used; further entries are ignored.
  engine::json::In first = servers.At(0);
  data.server.code = Text(first.Member("code"));
  data.server.idx = Int32(first.Member("idx"));
  data.server.game_url = Text(first.Member("game_url"));
  data.server.state = Int32(first.Member("state"));

  engine::json::In message = res.Json["message"];
  data.message.stop_title = Text(message.Member("stop_title"));
  data.message.stop_message = Text(message.Member("stop_message"));
  data.message.stop_link = Text(message.Member("stop_link"));
  data.message.notice_title = Text(message.Member("notice_title"));
  data.message.notice_message = Text(message.Member("notice_message"));

  // A language stored on the device wins over the one in Setting; on a first run the current one
  // is stored instead. It is lower-cased because the gate's language names are compared exactly.
  const std::string stored = engine::PlayerPrefs::GetString("language");
  if (!stored.empty()) Setting::language = engine::text::ToLowerAscii(stored);
  else engine::PlayerPrefs::SetString("language", Setting::language);

  engine::json::In locales = res.Json["locale"];
  for (std::size_t i = 0; i < locales.Size(); ++i)
    data.locale.push_back(Locale{Text(locales.At(i).Member("locale")), Text(locales.At(i).Member("checksum"))});
  // Replaces the whole object, so aid_type, aid and offset go back to their defaults until
  // SetTrackingUidInfo and SuccessOffsetTime fill them again.
  ServiceData = std::move(data);

  // The pointer leads into ServiceData.locale and holds only while that list is unchanged, which
  // is the case for the rest of this method.
  auto find = [](const std::string& name) -> const Locale* {
    for (const Locale& l : ServiceData.locale)
      if (l.locale == name) return &l;
    return nullptr;
  };
  // Example: with "french" set and only "english" and "korean" listed, the first search fails and
  // the second finds "english". serverChecksum is then the English one, and SetLanguage settles on
  // "English".
  const Locale* entry = find(engine::text::ToLowerAscii(Setting::language));
  if (!entry) entry = find("english");
  serverChecksum = entry ? ParseChecksum(entry->checksum).value_or(0) : 0;
  SetLanguage(entry ? entry->locale : std::string("english"));
  if (Managers::Instance()) Managers::Font().ChangeLanguage(Language);

  if (!WriteFileInFolder(engine::Application::persistentDataPath() + kServiceDataFolder, ServiceDataPath(),
                         engine::json::ToJson(ServiceData)))
    engine::Debug::LogWarning("!!! ServiceData not written");
  CheckLocale();
}

// Loads the cached texts and their checksum. When the file is missing or refused only
// clientChecksum is reset; codeDict keeps what it held. It runs twice in a normal boot, on the
// gate's reply and again in CheckLocale.
void OxtelService::SetLocalLocale() {
  auto text = Files().ReadAllText(LocaleCachePath());
  if (!text) {
    clientChecksum = 0;
    return;
  }
  ClientLocale cache;
  // Collects the errors met while reading the fields; a single one makes the whole cache count as
  // none.
  engine::json::ReadContext ctx;
  auto doc = engine::json::Document::Parse(*text);
  if (doc) engine::json::Read(doc->Root(&ctx), cache);
  if (!doc || !doc->Root().IsObject() || !ctx.errors.empty() || cache.codeDict.empty()) {
    // A cache that cannot be read, or holds no texts, counts as none: the texts are downloaded again.
    clientChecksum = 0;
    return;
  }
  clientChecksum = ParseChecksum(cache.checksum).value_or(0);
  // Must come before the next step, which moves the map out of the cache.
  clientLocaleData = engine::json::ToJson(cache.codeDict);
  codeDict = std::move(cache.codeDict);
  ErrorMessage = TranslateHandler::ReadText("Error_Sever");
}

void OxtelService::CheckLocale() {
  SendAnalytics("app_locale_init_start");
  SetLocalLocale();
  // The test against 0 is needed: with no cache and no listed checksum both sides are 0, and they
  // would pass for a match without any texts loaded.
  if (clientChecksum != 0 && clientChecksum == serverChecksum) {
    if (TitleController* title = TitleController::Find()) title->CheckTermsofUse();
    return;
  }
  GetOXLocale();
}

void OxtelService::GetOXLocale() {
  // Init leads back here by itself: its gate reply runs CheckLocale, which calls this method again
  // if the texts are still needed.
  if (!_isInit) {
    Init();
    return;
  }
  HttpManager::Request(HttpManager::Type::Service, "gate/locale/get", Response::Type::Text,
                       HttpManager::MakeParam("client_key", client_key, "locale", engine::text::ToLowerAscii(Language)), true,
                       [](const Response& res) {
                         if (res.Success) SuccessGetOXLocale(res);
                         else CheckError(res.StatusCode);
                       });
}

void OxtelService::SuccessGetOXLocale(const Response& res) {
  const std::string text = res.Text.value_or(std::string());
  Log::Info("Success", text);
  if (LocaleDataSet(text) == 0) {
    // Nothing came: the cache keeps its checksum, so the next start asks again.
    Log::Error("[Locale] No text lines in the reply");
  } else {
    // The server's checksum is taken over only once lines have arrived. Saved with the texts, it
    // makes the next CheckLocale use the cache for as long as the gate lists the same number.
    clientChecksum = serverChecksum;
    // Saves the merged map: codes that the reply did not mention stay from before.
    ClientLocale cache{engine::text::FormatInt(clientChecksum), codeDict};
    clientLocaleData = engine::json::ToJson(codeDict);
    if (!WriteFileInFolder(engine::Application::persistentDataPath() + kLocaleFolder, LocaleCachePath(),
                           engine::json::ToJson(cache)))
      engine::Debug::LogWarning("!!! LocaleData not written");
  }
  ErrorMessage = TranslateHandler::ReadText("Error_Sever");
  TitleController* title = TitleController::Find();
  // A language change during the run ends at the title screen and skips the terms of use. The flag
  // is cleared at once, so the next download takes the normal road.
  if (Managers::Instance() && Managers::Instance()->ChangeLanguage) {
    Managers::Instance()->ChangeLanguage = false;
    if (title) {
      title->SetTitleLogo();
      title->ReadyToStart();
    }
    return;
  }
  if (title) title->CheckTermsofUse();
}

// Splits at the first "||" only: " HELLO ||Hi || there" stores "Hi || there" under "HELLO". The
// code is trimmed, the text is not. Lines without "||" are skipped and not counted, and a code
// that comes twice keeps its last text.
std::size_t OxtelService::LocaleDataSet(std::string_view text) {
  std::size_t lines = 0;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find_first_of("\r\n", pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    // Steps over one line-end character. For "\r\n" the next round starts at the "\n", finds an
    // empty line and skips it.
    pos = end + 1;
    if (line.empty()) continue;
    const std::size_t sep = line.find("||");
    if (sep == std::string_view::npos) continue;
    std::string_view code = line.substr(0, sep);
    while (!code.empty() && std::isspace(static_cast<unsigned char>(code.front()))) code.remove_prefix(1);
    while (!code.empty() && std::isspace(static_cast<unsigned char>(code.back()))) code.remove_suffix(1);
    codeDict[std::string(code)] = std::string(line.substr(sep + 2));
    ++lines;
  }
  return lines;
}

// Takes lang only if the language in Setting is itself on the gate's list; a fallback entry
// therefore ends as "English". GetOXLocale lower-cases the name again before sending it.
void OxtelService::SetLanguage(const std::string& lang) {
  const std::string current = engine::text::ToLowerAscii(Setting::language);
  bool listed = false;
  for (const Locale& l : ServiceData.locale) listed = listed || l.locale == current;
  Language = listed ? lang : std::string("English");
}

// Compares part by part as numbers, not as text: "1.10" is above "1.9.5" because 10 > 9, and "1.2"
// equals "1.2.0". A fourth part is ignored.
int OxtelService::CompareVersion(std::string_view a, std::string_view b) {
  auto parts = [](std::string_view v) {
    std::array<int64_t, 3> out{0, 0, 0};
    std::size_t i = 0, pos = 0;
    // "<=" lets an empty last part through, which reads as 0; the loop still ends, as pos moves
    // past the end.
    while (i < 3 && pos <= v.size()) {
      std::size_t end = v.find('.', pos);
      if (end == std::string_view::npos) end = v.size();
      out[i++] = engine::text::ParseInt(v.substr(pos, end - pos)).value_or(0);
      pos = end + 1;
    }
    return out;
  };
  const auto pa = parts(a), pb = parts(b);
  for (int i = 0; i < 3; ++i)
    if (pa[i] != pb[i]) return pa[i] < pb[i] ? -1 : 1;
  return 0;
}

// Either popup halts the boot at this point, since CheckServer is called only in the last branch.
// The first value handed to the popup tells the cases apart: 0 below limit_version, 1 below
// recom_version. Example: with limits 1.2.0 and 1.4.0, version 1.3.0 gets 1. An empty limit reads
// as 0.0.0 and holds back no ordinary version.
void OxtelService::CheckGameVersion() {
  if (TitleController* title = TitleController::Find()) title->StartLoading();
  SendAnalytics("app_locale_init_end");
  cleint_version = engine::Application::version();
  const Provider& p = ServiceData.provider;
  if (CompareVersion(cleint_version, p.limit_version) < 0) {
    Managers::UI().ShowPopupWith("RequireUpdate", 0, p.update_url);
  } else if (CompareVersion(cleint_version, p.recom_version) < 0) {
    Managers::UI().ShowPopupWith("RequireUpdate", 1, p.update_url);
  } else {
    CheckServer();
  }
}

void OxtelService::CheckServer() {
  // A master account gets in even while the server's state is 0 or lower.
  if (ServiceData.server.state > 0 || ServiceData.is_master) Login();
  else ShowCheckServer();
}

void OxtelService::ShowCheckServer() {
  Managers::UI().ShowPopupWith("CheckServer", ServiceData.message.stop_title, ServiceData.message.stop_message);
}

void OxtelService::Login() {
  if (ServiceData.server.game_url.empty()) {
    // No address to sign in at: the boot ends with the error popup instead of waiting for good.
    Log::Error("[Gate] No game server address");
    CheckError(404);
    return;
  }
  // The address has to be set and registered before OnLogin, because the sign-in goes to the game
  // server.
  Setting::gameServerUrl = ServiceData.server.game_url;
  Sites::RegisterGameServer(Setting::gameServerUrl);
  AuthLogic::OnLogin();
}

// Has to run before OXUserCheck, which sends both values as "network_uid" and "network_type"; the
// coupon token request sends the first one too.
void OxtelService::MakeNetworkData(const std::string& uid) {
  Setting::networkData = uid;
  Setting::networkType = "googlegames";
}

void OxtelService::SetForbideenList() {
  // Init can run more than once; clearing first keeps words of an earlier run out of the list.
  _forbiddenList.clear();
  // The application's word list; a build without one refuses no name.
  if (auto text = engine::Engine::Get().resources.LoadText("JsonData/Json_ForbiddenWord.json"))
    engine::json::FromJson(*text, _forbiddenList);
}

// ---- errors

void OxtelService::CheckError(int status) {
  // The number is not always an HTTP status: missing server data is reported as 404 and a
  // timed-out wait as 0.
  engine::Debug::Log("[Error] Checkerror " + engine::text::FormatInt(status));
  ShowErrorPopup(status);
}

void OxtelService::ShowErrorPopup(int status) {
  // Once the run has ended, late replies and waits must not open another popup.
  if (GameState == "Quit") return;
  // Before the registry exists there is no screen to show it on.
  if (!Managers::Instance()) return;
  // A popup already up is not shown again, but the later status takes it over (its text, its
  // time scale and its closing rule).
  Managers::UI().ShowPopupWith("CheckError", static_cast<int>(status));
}

// ---- notices, coupons, review

void OxtelService::Check_Urgent() { PlayerLogic::Urgent_Notice(); }

bool OxtelService::Check_Couponable() {
  auto it = ServiceData.value.find("coupon_version");
  // Without a coupon version no version is below it.
  if (it == ServiceData.value.end()) return false;
  // True while the running version is lower than the listed one: 1.4.0 against "1.5.0" gives true,
  // 1.5.0 gives false. cleint_version is set in CheckGameVersion; before that it is empty and
  // reads as 0.0.0.
  return CompareVersion(cleint_version, it->second) < 0;
}

void OxtelService::RequestReview() {
  engine::Debug::Log("!!! Review URL : " + ServiceData.provider.update_url);
  // Uses the same address as the update popups.
  engine::Application::OpenURL(ServiceData.provider.update_url);
}

// ---- start-up loading after sign-in

void OxtelService::OXUserCheck() {
  const engine::platform::DeviceFacts& d = engine::platform::DeviceInfo::Facts();
  HttpManager::RequestArray(
      HttpManager::Type::Service, "user/check", Response::Type::Json,
      HttpManager::MakeParam("client_key", client_key, "device_uid", Setting::device_uid, "provider",
                             Setting::provider, "network_type", Setting::networkType, "network_uid",
                             Setting::networkData, "version", Setting::version, "locale", Setting::language,
                             "extra1", engine::net::EncodeComponent(d.model), "extra2",
                             engine::net::EncodeComponent(d.operatingSystem), "extra3",
                             engine::text::FormatInt(d.systemMemorySize), "extra4", d.graphicsDeviceType,
                             "extra5", engine::text::FormatInt(d.graphicsMemorySize)),
      true, [](const Response& res) {
        if (!res.Success) {
          CheckError(res.StatusCode);
          return;
        }
        // The reply may come when no registry exists, and the steps below need its DataManager.
        if (!Managers::Instance()) return;
        // Fills aid_type and aid, which the gate's answer had left unset.
        SetTrackingUidInfo();
        DataManager& data = Managers::Data();
        data.SetupPath();
        data.InitComplete();
        DumpLogic::ModelList();
        PlayerLogic::GetPlayerInfo();
        GetOffsetTime();
        // Started after the table list was requested; it polls every 0.1 seconds and gives up
        // after about 5.
        DeferredCallHelper::StartRoutine(WaitForModelLoadComplete(5.0f, 0.1f));
      });
}

// Prefers the advertising id and falls back to the Android id when that is empty. Both fields are
// always set together, so the type matches the id.
void OxtelService::SetTrackingUidInfo() {
  ServiceData.aid_type.reset();
  ServiceData.aid.reset();
  const engine::platform::DeviceFacts& d = engine::platform::DeviceInfo::Facts();
  if (!d.advertisingId.empty()) {
    ServiceData.aid_type = "aifa";
    ServiceData.aid = d.advertisingId;
  } else {
    ServiceData.aid_type = "andi";
    ServiceData.aid = d.androidId;
  }
}

// Nothing waits for this reply: the table wait goes on without it, and the offset stays as it was
// until it comes.
void OxtelService::GetOffsetTime() {
  HttpManager::Request("util/time", true, [](const Response& res) {
    if (res.Success) SuccessOffsetTime(res);
    else CheckError(res.StatusCode);
  });
}

void OxtelService::SuccessOffsetTime(const Response& res) {
  Log::Info("Success", res.Json);
  int64_t offset = 0;
  // A reply without a readable offset keeps the earlier one, which is 0 after a fresh gate answer.
  if (!res.Json["offset"].GetInt64(offset)) return;
  // Zone offsets lie within a day; a larger one would throw every notice moment off the calendar.
  if (offset < -kMaxOffsetHours || offset > kMaxOffsetHours) {
    Log::Error("[Time] Offset out of range", offset);
    return;
  }
  ServiceData.offset = offset;
}

// Polls until the tables are in, then starts the device check. Only the pauses between polls count
// towards the timeout: with 5.0 and 0.1 that is about fifty polls, and with the first half second
// about 5.5 seconds in all.
engine::Routine OxtelService::WaitForModelLoadComplete(float timeout, float interval) {
  co_await engine::WaitSeconds{0.5};
  float elapsed = 0;
  while (true) {
    if (Managers::Instance() && Managers::Data().CheckLoadModelComplete()) {
      co_await engine::WaitSeconds{0.1};
      SendAnalytics("app_game_model_init_end");
      DataSingleLogic::SingleGet_DeviceUID();
      co_return;
    }
    engine::Debug::Log("!!! Model Not Complete...");
    co_await engine::WaitSeconds{interval};
    elapsed += interval;
    if (timeout <= elapsed) {
      engine::Debug::LogError("!!! Model Load Timeout!");
      // The title would otherwise show "Loading" for good: the player is told (no reply in time).
      CheckError(0);
      co_return;
    }
  }
}

void OxtelService::StartDumpLoad() {
  DumpLogic::DumpList();
  // Ends an earlier record wait, so that two of them cannot both upload and both call
  // OnDumpSuccess.
  if (g_dumpWait.IsRunning()) DeferredCallHelper::StopRoutine(g_dumpWait);
  g_dumpWait = DeferredCallHelper::StartRoutine(WaitForDumpLoadComplete(5.0f, 0.1f));
}

// Follows the same pattern as WaitForModelLoadComplete, but a completed load also uploads the
// records before the game starts.
engine::Routine OxtelService::WaitForDumpLoadComplete(float timeout, float interval) {
  co_await engine::WaitSeconds{0.5};
  float elapsed = 0;
  while (true) {
    if (Managers::Instance() && Managers::Data().CheckLoadDumpComplete()) {
      DataManager& data = Managers::Data();
      ServerManager* server = Managers::Server();
      // The uid is set before AllSave so that the upload already carries it. Without a server
      // manager it is cleared and nothing is uploaded.
      if (Json_Client_Player* player = data.PlayerData()) player->CurrentUID = server ? server->UID() : std::string();
      if (server) server->AllSave();
      if (Managers::Instance()->IsDevServer) {
        data.DevLoad_Model();
        data.DevLoad_Client();
      }
      co_await engine::WaitSeconds{0.1};
      OnDumpSuccess();
      co_return;
    }
    engine::Debug::Log("!!! Dump Not Complete...");
    co_await engine::WaitSeconds{interval};
    elapsed += interval;
    if (timeout <= elapsed) {
      engine::Debug::LogError("!!! Dump Load Timeout!");
      // The title is told first, then the popup opens; OnDumpSuccess is not reached on this path.
      if (TitleController* title = TitleController::Find()) title->Dev_DumpFailed();
      // The title would otherwise show "Loading" for good: the player is told (no reply in time).
      CheckError(0);
      co_return;
    }
  }
}

void OxtelService::StopDumpLoad() {
  if (g_dumpWait.IsRunning()) DeferredCallHelper::StopRoutine(g_dumpWait);
  // The emptied handle lets StartDumpLoad begin a new wait without stopping anything.
  g_dumpWait = {};
  engine::Debug::LogError("[DumpLoad] Stop!");
}

void OxtelService::OnDumpSuccess() {
  SendAnalytics("app_player_data_init_end");
  if (Managers* registry = Managers::Instance()) {
    // GameInit runs before the flag is raised, so code that sees IsDataload set finds the game
    // already initialised.
    registry->GameInit();
    registry->IsDataload = true;
  }
}

void OxtelService::ResetStatics() {
  // Holds the prerelease key only until the next Init, which picks the development or the live
  // one.
  client_key = BootSettings::IsLoaded() ? BootSettings::Get().clientKey.prerelease : std::string();
  ServiceData = {};
  codeDict.clear();
  clientChecksum = 0;
  serverChecksum = 0;
  clientLocaleData.clear();
  cleint_version.clear();
  DumpLists.clear();
  DataSingleList.clear();
  ModelLists.clear();
  newID = false;
  // Sends the next GetOXLocale through Init again, as the key and the gate's facts have been
  // reset.
  _isInit = false;
  _forbiddenList.clear();
  ErrorMessage.clear();
  Language = "English";
  GameState.clear();
  g_dumpWait = {};
}
