#pragma once
// Stand-in of the platform's game-services sign-in. Authenticate answers in a later frame with the
// configured outcome (success with the configured user id by default); every request is counted.
#include <functional>
#include <string>

namespace engine::platform {

enum class SignInStatus { Success = 0, InternalError = 1, Canceled = 2 };
const char* SignInStatusName(SignInStatus status);

class SignIn {
 public:
  // done(status, userId) runs in the next frame; userId is empty unless the status is Success.
  static void Authenticate(std::function<void(SignInStatus, const std::string&)> done);

  static void SetOutcome(SignInStatus status);
  static void SetUserId(std::string userId);
  static const std::string& UserId();
  static int Requests();
};

}  // namespace engine::platform
