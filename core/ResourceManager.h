#pragma once
// Loads what the game shows from the application's resources, with the game's path conventions:
// templates under "Prefabs/", sprite atlases under "SpriteAtlas/" (loaded once at start-up by a
// staged routine and then searched by AtlasType), clips under "Sounds/<folder>/" (cached by clip
// name), skeletons under "Spine/" with "_SkeletonData", tiles under "Prefabs/Tile/", materials under
// "Materials/" and furniture footprints through the pool's fit-size cache. A missing asset gives
// null and one log line.
#include <memory>
#include <string_view>
#include <vector>

#include "core/AtlasType.h"
#include "core/Sound.h"
#include "engine/assets/Assets.h"
#include "engine/routine/Routine.h"

namespace engine {
class GameObject;
}
class FitSizeData;
class PoolManager;

class ResourceManager {
 public:
  using AtlasPtr = std::shared_ptr<const engine::SpriteAtlas>;
  using SpritePtr = std::shared_ptr<const engine::Sprite>;

  // The folder of the skeleton data assets.
  static constexpr std::string_view kSkeletonFolder = "Spine/";

  // Fit-size lookups go to Managers::Pool(), or to pool when one is given.
  ResourceManager();
  explicit ResourceManager(PoolManager* pool);
  ~ResourceManager();
  ResourceManager(const ResourceManager&) = delete;
  ResourceManager& operator=(const ResourceManager&) = delete;

  // Starts the atlas loading routine on DeferredCallHelper's hidden object; returns at once.
  void Load();

  // The asset of type T at exactly path, or null.
  template <class T>
  std::shared_ptr<const T> Load(std::string_view path) {
    return engine::Assets::Load<T>(path);
  }

  // A new object from the template "Prefabs/" + path under parent (the scene root when null).
  engine::GameObject* Instantiate(std::string_view path, engine::GameObject* parent = nullptr);

  SpritePtr GetSprite(AtlasType type, std::string_view name);
  // The first sprite of that name in the atlases, in list order.
  SpritePtr GetSpriteFromAtlasList(const std::vector<AtlasPtr>& list, std::string_view name);
  std::shared_ptr<const engine::AudioClip> GetAudioClip(std::string_view folderName, Sound sound);
  std::shared_ptr<const engine::SkeletonDataAsset> GetSkeletonAsset(std::string_view path);
  std::shared_ptr<const engine::TileBase> GetTileBase(std::string_view tileName);
  std::shared_ptr<const engine::Material> GetMaterial(std::string_view materialName);
  std::shared_ptr<const FitSizeData> GetFitSizeData(std::string_view furnitureName);

  // Read-only views of the lists the routine fills and of the clip cache.
  const std::vector<AtlasPtr>& FurnitureAtlasList() const { return _furnitureAtlasList; }
  const std::vector<AtlasPtr>& IconAtlasList() const { return _iconAtlasList; }
  const std::vector<std::shared_ptr<const engine::AudioClip>>& AudioClipList() const { return _audioClipList; }

 private:
  engine::Routine LoadRoutine();
  PoolManager& Pool();

  AtlasPtr _remodelingAtlas;
  AtlasPtr _mergeItemAtlas;
  AtlasPtr _furnitureAtlas;
  AtlasPtr _wallpaperAtlas;
  AtlasPtr _furnitureIconAtlas;
  AtlasPtr _costumeAtlas;
  AtlasPtr _specialDecoIconAtlas;
  AtlasPtr _othersIconAtlas;
  AtlasPtr _remodelingIconAtlas;
  AtlasPtr _currencyAtlas;
  AtlasPtr _emotionAtlas;
  AtlasPtr _thumbnailAtlas;
  AtlasPtr _illustAtlas;
  AtlasPtr _uiAtlas;
  AtlasPtr _obstacleAtlas;
  AtlasPtr _residentHouseAtlas;

  std::vector<AtlasPtr> _furnitureAtlasList;
  std::vector<AtlasPtr> _iconAtlasList;
  std::vector<std::shared_ptr<const engine::AudioClip>> _audioClipList;

  PoolManager* pool_ = nullptr;
  std::vector<engine::RoutineHandle> loadRoutines_;
};
