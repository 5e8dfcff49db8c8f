#pragma once
// The game server's account area: the sign-in that follows the platform's game-services sign-in on
// the boot road, and the deletion of the account. The sign-in refuses a banned account and keeps
// the local data folder from ever mixing two accounts: at the first sign-in on a device, and
// whenever the player id differs from the last one, "/JsonData" is deleted before anything loads.
//
// OnLogin is the platform sign-in step of the road (the registry's server component reaches the
// platform through it): it asks the platform's game-services account, keeps the account id as
// ServerManager::_uid ("Google_" + id, or "GuestLogin") and starts ServerLogin.
#include <functional>
#include <string>

#include "engine/platform/SignIn.h"

class Response;

class AuthLogic {
 public:
  static std::string CS_ID;
  static std::string Player_ID;
  static std::string culture;
  static std::string countryCode;
  static bool _isServerLogin;

  // ---- the platform sign-in
  static void OnLogin();
  static void ProcessAuthentication(engine::platform::SignInStatus status, const std::string& userId);

  // ---- "auth/login"
  static void ServerLogin();
  static void SuccessLogin(const Response& res);
  static void FailLogin(const Response& res);

  // ---- "auth/resign"; onFail runs after a refused or unanswered call has been reported.
  static void AuthResign(std::function<void()> onFail = {});
  static void SuccessResign(const Response& res);
  static void FailResign(const Response& res);

  // The persistent data folder's "/JsonData".
  static std::string ClientDataPath();
  // A new run.
  static void ResetStatics();
};
