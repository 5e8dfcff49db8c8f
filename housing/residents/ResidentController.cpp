#include "housing/residents/ResidentController.h"

#include "core/Managers.h"
#include "core/SceneManagerEx.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/LibraryDataHandler.h"
#include "data/handlers/ResidentDataHandler.h"
#include "engine/core/GameObject.h"
#include "state/GameManager.h"

bool ResidentController::IsPoolable() const { return gameObject() && !gameObject()->activeSelf(); }

void ResidentController::AddToEncyc() {
  const SceneManagerEx& scenes = Managers::Scene();
  if (scenes.IsActiveScene(SceneType::OtherPlayer) || scenes.IsActiveScene(SceneType::OtherPlayerHouse) ||
      scenes.IsActiveScene(SceneType::OtherResidentHouse))
    return;
  std::string name = gameObject()->name();
  static constexpr std::string_view kClone = "(Clone)";
  if (const std::size_t at = name.find(kClone); at != std::string::npos) name.erase(at, kClone.size());
  LibraryDataHandler& library = DataFinder::Library();
  const auto entry = library.FindClientFriendBy(name);
  if (!entry) return;
  const auto record = DataFinder::Resident().FindClientResidentBy(ModelCodeName);
  entry->CurrentCount = record ? record->Level : 0;
  Managers::Data().Save(StorableDataType::Collect_Friend, false);
  Managers::Game().OpenPackage(library.FindModelFriendBy(name).CodeName);
}
