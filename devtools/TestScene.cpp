/*
 * Resolves the test scene's name from the boot settings and opens it. OpenTestScene relies on
 * ListedTestScene for every check, so an empty name is the single sign that there is nothing to
 * open.
 */
#include "devtools/TestScene.h"

#include "core/UIManager.h"
#include "devtools/DevServer.h"
#include "engine/host/Engine.h"
#include "engine/log/Debug.h"
#include "server/BootSettings.h"

namespace devtools {

std::string ListedTestScene() {
  // The loaded check must come first, since the settings are read just below.
  if (!IsDevServer() || !BootSettings::IsLoaded()) return {};
  const BootSettingsData& settings = BootSettings::Get();
  const std::string& name = settings.testScene.For(settings.development);
  // A negative build index means the name is listed but no such scene is in the build.
  if (name.empty() || engine::Engine::Get().scenes.BuildIndex(name) < 0) return {};
  return name;
}

bool OpenTestScene() {
  const std::string name = ListedTestScene();
  if (name.empty()) {
    engine::Debug::LogWarning("[Dev] No test scene on this server");
    return false;
  }
  // Popups are closed only once a scene is known to exist, so a failed press leaves the screen as
  // it was.
  Managers::UI().ForcedHideAllPopup();
  // Loaded a few frames later: the pressed button belongs to the scene going away.
  engine::SceneManager& scenes = engine::Engine::Get().scenes;
  scenes.LoadSceneAsync(name);
  // True means loading has begun, not that the scene is ready.
  return scenes.IsLoading();
}

}  // namespace devtools
