/*
 * Signs the player in in two stages and handles resigning the account. The platform's answer, good
 * or bad, leads to the game server's "auth/login", guarded by one in-flight flag. A good reply
 * compares the stored player id with the new one, deletes the local data folder when they differ,
 * and hands over to OxtelService::OXUserCheck; stopping bans and failures end in popups. A resign
 * clears the preferences and the cached locale and returns to the Title scene.
 */
#include "server/AuthLogic.h"

#include "core/Managers.h"
#include "core/TimeManager.h"
#include "core/UIManager.h"
#include "core/popups/StandInPopup.h"
#include "data/DataManager.h"
#include "engine/host/Application.h"
#include "engine/host/Engine.h"
#include "engine/io/Preferences.h"
#include "engine/log/Debug.h"
#include "server/OxtelService.h"
#include "server/SDKManager.h"
#include "server/ServerManager.h"
#include "server/Setting.h"
#include "server/http/HttpManager.h"

std::string AuthLogic::CS_ID;
std::string AuthLogic::Player_ID;
std::string AuthLogic::culture;
std::string AuthLogic::countryCode;
bool AuthLogic::_isServerLogin = false;

namespace {

// The event is dropped without a trace when there is no Managers instance or no SDK manager, so
// sign-in never depends on it.
void SendAnalytics(const char* name) {
  if (!Managers::Instance()) return;
  if (SDKManager* sdk = Managers::Sdk()) sdk->SendEvent(name, true, true);
}

std::string Text(engine::json::In v) {
  std::string s;
  v.GetString(s);
  return s;
}

// A ban that stops the sign-in: "user_ban"."type" is "0".
bool IsStoppingBan(const Response& res) { return Text(res.Json["user_ban"].Member("type")) == "0"; }

void ShowBan(const std::string& csId, const std::string& endAt) {
  if (!Managers::Instance()) return;
  Managers::UI().ShowPopupWith("UserBan", csId, endAt);
}

// A missing folder is no error, so SuccessLogin may call this twice in one reply.
void DeleteClientData() {
  auto& files = engine::Engine::Get().files;
  const std::string path = AuthLogic::ClientDataPath();
  if (!files.DirectoryExists(path)) return;
  engine::Debug::Log("Delete ClientData");
  files.DeleteDirectory(path);
}

// Clears the in-flight flag however the reply's handling ends.
struct LoginGuard {
  ~LoginGuard() { AuthLogic::_isServerLogin = false; }
};

}  // namespace

std::string AuthLogic::ClientDataPath() { return engine::Application::persistentDataPath() + "/JsonData"; }

// ---- the platform sign-in

void AuthLogic::OnLogin() {
  SendAnalytics("app_social_platform_auth_start");
  engine::platform::SignIn::Authenticate(&ProcessAuthentication);
}

// Failure does not stop the sign-in: the player goes on as "GuestLogin" with an empty network id.
// On success a user id of 123 gives the uid "Google_123", while MakeNetworkData gets the bare 123.
void AuthLogic::ProcessAuthentication(engine::platform::SignInStatus status, const std::string& userId) {
  std::string networkId;
  std::string uid;
  if (status != engine::platform::SignInStatus::Success) {
    engine::Debug::Log(std::string("Failed GPGS Login : ") + engine::platform::SignInStatusName(status));
    uid = "GuestLogin";
  } else {
    networkId = userId;
    engine::Debug::Log("Google User ID : " + networkId);
    uid = "Google_" + networkId;
  }
  if (Managers::Instance())
    if (ServerManager* server = Managers::Server()) server->_uid = uid;
  OxtelService::MakeNetworkData(networkId);
  ServerLogin();
  SendAnalytics("app_social_platform_auth_end");
}

// ---- "auth/login"

void AuthLogic::ServerLogin() {
  // A second call while a login is in flight is ignored, not queued.
  if (_isServerLogin) return;
  _isServerLogin = true;
  SendAnalytics("app_game_server_login_start");
  HttpParams params;
  // The request takes a flat list, so each pair becomes two neighbouring entries: a=1, b=2 is sent
  // as a, 1, b, 2. Key and value must stay adjacent.
  for (auto& [k, v] : Setting::getParamForGameLogin()) {
    params.emplace_back(k);
    params.emplace_back(v);
  }
  if (!HttpManager::Site(HttpManager::Type::Main)) {
    // Without the game server's site nothing is sent and no reply will come.
    _isServerLogin = false;
  }
  HttpManager::RequestArray(HttpManager::Type::Main, "auth/login", Response::Type::Json, params, true,
                            [](const Response& res) {
                              // Destroyed after either handler returns, by whichever of their
                              // early returns. A ServerLogin called from inside a handler is
                              // therefore still refused.
                              LoginGuard guard;
                              if (res.Success) SuccessLogin(res);
                              else FailLogin(res);
                            });
}

void AuthLogic::SuccessLogin(const Response& res) {
  Log::Info("Success Login");
  Log::Info("Login", res.Json);
  engine::json::In user = res.Json["user"];
  // A ban does not always end the login: type "0" shows the popup and returns before any id is
  // stored, while another type carries on as a normal sign-in.
  if (!res.Json["user_ban"].Missing()) {
    engine::Debug::Log("!!! Check User Ban");
    if (IsStoppingBan(res)) {
      engine::json::In ban = res.Json["user_ban"];
      ShowBan(Text(ban.Member("cs_id")), Text(ban.Member("end_at")));
      return;
    }
  } else {
    Log::Info("player_id", Text(user.Member("player_id")), "cs_id", Text(user.Member("cs_id")), "country",
              Text(user.Member("country")), "culture", Text(user.Member("culture")));
  }

  // Read before the new id overwrites it below; the account comparison needs the old value.
  const std::string prev = engine::PlayerPrefs::GetString("player_id");
  const std::string cur = Text(user.Member("player_id"));
  if (cur.empty()) {
    // Without the player's id the folder's owner cannot be told: nothing is deleted or stored.
    Log::Error("[Login] No player id in the reply", res.Json);
    OxtelService::ShowErrorPopup(res.StatusCode);
    return;
  }
  // Set only past the ban and empty-id checks, so a rejected reply leaves the earlier ids in
  // place.
  CS_ID = Text(user.Member("cs_id"));
  Player_ID = cur;
  engine::Debug::Log("!!! Check prev ID : " + prev + " / cur ID : " + cur);

  if (engine::PlayerPrefs::GetInt("FirstLogin") == 0) {
    DeleteClientData();
    engine::Debug::Log("!!! First Login");
    engine::PlayerPrefs::SetInt("FirstLogin", 1);
  }
  // With "17" stored and "42" in the reply, the folder belongs to another account and is deleted.
  // With equal ids the folder stays, and newID keeps whatever value it had.
  if (prev != cur) {
    OxtelService::newID = true;
    DeleteClientData();
  }

  if (Managers::Instance()) {
    if (ServerManager* server = Managers::Server()) {
      server->OnLog("LoginInfo", "PlayerID Check", "Prev : " + prev + " / Cur : " + cur, false);
      server->OnLog("LoginInfo", "UID Check", "UID : " + server->UID(), false);
      server->OnLog("LoginInfo", "New Account", OxtelService::newID ? "True" : "False", false);
    }
  }

  // Stored after the deletion: if the app stops in between, the next login still sees differing
  // ids and deletes again.
  engine::PlayerPrefs::SetString("player_id", cur);
  engine::Debug::Log("!!! Check Set Cur ID : " + engine::PlayerPrefs::GetString("player_id"));
  engine::Debug::Log(std::string("New ID : ") + (OxtelService::newID ? "True" : "False"));

  OxtelService::OXUserCheck();
  SendAnalytics("app_game_server_login_end");
}

// The listed statuses are settled first; the reply is searched for a ban only under the remaining
// ones. A 500 with ban type "0" shows the ban popup, and without it the error popup.
void AuthLogic::FailLogin(const Response& res) {
  Log::Info("Fail Login");
  switch (res.StatusCode) {
    case 401:
    case 403:
    case 409:
    case 422:
      OxtelService::ShowErrorPopup(res.StatusCode);
      return;
    case 503:
      OxtelService::ShowCheckServer();
      return;
    default:
      break;
  }
  if (IsStoppingBan(res)) {
    Log::Info("User Ban");
    ShowBan(Text(res.Json["user"].Member("cs_id")), Text(res.Json["user_ban"].Member("end_at")));
    return;
  }
  // The title would otherwise show "Loading" for good: the player sees the failure.
  OxtelService::ShowErrorPopup(res.StatusCode);
}

// ---- "auth/resign"

void AuthLogic::AuthResign(std::function<void()> onFail) {
  // The reply arrives after this function has returned, so onFail is moved into the lambda. It
  // runs only on failure, after FailResign, and may be empty.
  HttpManager::Request("auth/resign", true, [onFail = std::move(onFail)](const Response& res) {
    if (res.Success) return SuccessResign(res);
    FailResign(res);
    if (onFail) onFail();
  });
}

void AuthLogic::SuccessResign(const Response&) {
  Log::Info("Success Resign");
  OxtelService::newID = true;
  OxtelService::_isInit = false;
  if (Managers::Instance()) {
    // Auto-save is stopped before the stored state below is deleted.
    Managers::Time().StopAutoSave();
    Managers::Data().InitComplete();
  }
  // This also removes "player_id" and "FirstLogin", so the next successful login finds an empty
  // previous id and deletes the local data folder.
  engine::PlayerPrefs::DeleteAll();
  // The locale is held both in memory and in a cache file, so both copies are cleared.
  OxtelService::ServiceData.locale.clear();
  engine::Engine::Get().files.DeleteFile(OxtelService::LocaleCachePath());
  if (Managers::Instance())
    Managers::UI().PlayTransitionWithSceneLoad(TransitionType::Ink, SceneType::Title, InkSprite::Pattern_14, nullptr,
                                               nullptr);
}

void AuthLogic::FailResign(const Response& res) {
  Log::Info("Fail Resign");
  OxtelService::CheckError(res.StatusCode);
}

// Clearing the flag does not cancel a request already sent; its reply would still be handled and
// fill the ids again.
void AuthLogic::ResetStatics() {
  CS_ID.clear();
  Player_ID.clear();
  culture.clear();
  countryCode.clear();
  _isServerLogin = false;
}
