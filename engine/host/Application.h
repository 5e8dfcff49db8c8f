#pragma once
// Application-wide settings and requests the game makes of the platform, kept as readable state.
#include <string>
#include <vector>

namespace engine {

class Application {
 public:
  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);
  static const std::string& persistentDataPath();
  static const std::string& version();
  static void SetVersion(std::string v);
  static const std::string& platformName();  // "Android"
  // Asks the application to quit; the host stops after the current frame.
  static void Quit();
  static bool QuitRequested();
  static void OpenURL(std::string url);
  static const std::vector<std::string>& OpenedURLs();
  static bool isFocused();
  // Screen never sleeps when set (the title scene asks for it).
  static void SetNeverSleep(bool never);
  static bool neverSleep();
  static void UnloadUnusedAssets();
  static int unloadUnusedAssetsCount();
};

}  // namespace engine
