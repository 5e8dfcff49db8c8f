#pragma once
// Stand-in of the social-network SDK: initialisation (its outcome configurable, its callback in a
// later frame), app-activation events, and the SDK covering the game (tests and the runner call
// HideGame to play that part).
#include <functional>

namespace engine::platform {

class SocialSdk {
 public:
  static bool IsInitialized();
  // Starts the initialisation; initCallback runs in the next frame, hideCallback whenever the SDK
  // covers (false) or uncovers (true) the game.
  static void Init(std::function<void()> initCallback, std::function<void(bool)> hideCallback);
  static void ActivateApp();

  static void SetInitSucceeds(bool succeeds);
  static int InitCalls();
  static int ActivateAppCount();
  static void HideGame(bool isGameShown);
};

}  // namespace engine::platform
