/*
 * Finds assets for the game and hands them out as shared pointers. Load() starts LoadRoutine,
 * which fills the atlas members one after another and then builds two search lists from them;
 * GetSprite reads those members and lists, so what it finds depends on how far the routine has
 * come. The other asset getters build a path and go to the engine's asset loader, except that
 * audio clips are first sought in a list of loaded ones and fit sizes come from the pool. Handles
 * of started routines are kept so the destructor can stop them.
 */
#include "core/ResourceManager.h"

#include <string>

#include "core/DeferredCallHelper.h"
#include "core/Managers.h"
#include "core/PoolManager.h"
#include "engine/core/GameObject.h"
#include "engine/host/Engine.h"
#include "engine/log/Debug.h"
#include "engine/scene/SceneFile.h"
#include "housing/FitSizeData.h"

ResourceManager::ResourceManager() = default;

// The pool is borrowed, not owned, and has to outlive this object.
ResourceManager::ResourceManager(PoolManager* pool) : pool_(pool) {}

ResourceManager::~ResourceManager() {
  // The routine writes into this object: it must not outlive it.
  for (const auto& h : loadRoutines_)
    if (h.IsRunning()) DeferredCallHelper::StopRoutine(h);
}

// Resolved on each call, so constructing a ResourceManager does not touch Managers.
PoolManager& ResourceManager::Pool() { return pool_ ? *pool_ : Managers::Pool(); }

void ResourceManager::Load() {
  // Finished handles are dropped here, so the list holds just the routines still running plus the
  // new one.
  std::erase_if(loadRoutines_, [](const engine::RoutineHandle& h) { return !h.IsRunning(); });
  loadRoutines_.push_back(DeferredCallHelper::StartRoutine(LoadRoutine()));
}

// The waits hand control back between atlases and add up to 15 x 0.05 + 0.2 = 0.95 s, which is the
// least time before the lists at the end are filled. A type served by a single atlas can be looked
// up as soon as its member is set.
engine::Routine ResourceManager::LoadRoutine() {
  using engine::SpriteAtlas;
  using engine::WaitSeconds;
  _remodelingAtlas = Load<SpriteAtlas>("SpriteAtlas/Remodeling/Remodeling");
  co_await WaitSeconds{0.05};
  _mergeItemAtlas = Load<SpriteAtlas>("SpriteAtlas/MergeItem/MergeItem");
  co_await WaitSeconds{0.05};
  _furnitureAtlas = Load<SpriteAtlas>("SpriteAtlas/Furniture/Furniture");
  co_await WaitSeconds{0.05};
  _wallpaperAtlas = Load<SpriteAtlas>("SpriteAtlas/Furniture/WallPaper");
  co_await WaitSeconds{0.05};
  _furnitureIconAtlas = Load<SpriteAtlas>("SpriteAtlas/Icon/Icon_Furniture");
  co_await WaitSeconds{0.05};
  _costumeAtlas = Load<SpriteAtlas>("SpriteAtlas/Icon/Icon_Costume");
  co_await WaitSeconds{0.05};
  _specialDecoIconAtlas = Load<SpriteAtlas>("SpriteAtlas/Icon/Icon_SpecialDeco");
  co_await WaitSeconds{0.05};
  _othersIconAtlas = Load<SpriteAtlas>("SpriteAtlas/Icon/Icon_Others");
  co_await WaitSeconds{0.05};
  _remodelingIconAtlas = Load<SpriteAtlas>("SpriteAtlas/Icon/Icon_Remodeling");
  co_await WaitSeconds{0.05};
  _currencyAtlas = Load<SpriteAtlas>("SpriteAtlas/UI/UI_Main");
  co_await WaitSeconds{0.05};
  _emotionAtlas = Load<SpriteAtlas>("SpriteAtlas/UI/Emotion");
  co_await WaitSeconds{0.2};
  _thumbnailAtlas = Load<SpriteAtlas>("SpriteAtlas/UI/Thumbnail");
  co_await WaitSeconds{0.05};
  _illustAtlas = Load<SpriteAtlas>("SpriteAtlas/UI/Illust");
  co_await WaitSeconds{0.05};
  _uiAtlas = Load<SpriteAtlas>("SpriteAtlas/UI/UI");
  co_await WaitSeconds{0.05};
  _obstacleAtlas = Load<SpriteAtlas>("SpriteAtlas/Obstacle");
  co_await WaitSeconds{0.05};
  _residentHouseAtlas = Load<SpriteAtlas>("SpriteAtlas/ResidentHouse");
  co_await WaitSeconds{0.05};

  // List order is search order: the first atlas with the name wins, so a name in both Furniture
  // and WallPaper comes from Furniture. Until the lists are filled, Furniture and Icon lookups
  // find nothing. Atlases that failed to load are pushed as null and skipped in the search.
  _furnitureAtlasList.push_back(_furnitureAtlas);
  _furnitureAtlasList.push_back(_wallpaperAtlas);
  _iconAtlasList.push_back(_furnitureIconAtlas);
  _iconAtlasList.push_back(_costumeAtlas);
  _iconAtlasList.push_back(_specialDecoIconAtlas);
  _iconAtlasList.push_back(_othersIconAtlas);
  _iconAtlasList.push_back(_uiAtlas);
  _iconAtlasList.push_back(_remodelingIconAtlas);
  engine::Debug::Log("!!! Resources Load Complete");
}

engine::GameObject* ResourceManager::Instantiate(std::string_view path, engine::GameObject* parent) {
  auto asset = Load<engine::TemplateAsset>("Prefabs/" + std::string(path));
  if (!asset) {
    engine::Debug::Log("Failed to load prefab : " + std::string(path));
    return nullptr;
  }
  // The engine:: prefix is needed: a bare Instantiate would name this member function.
  return engine::Instantiate(*asset, parent);
}

ResourceManager::SpritePtr ResourceManager::GetSprite(AtlasType type, std::string_view name) {
  std::string lookedUp(name);
  SpritePtr sprite;
  // Reads lookedUp by reference and gives null while the atlas is not loaded.
  auto one = [&](const AtlasPtr& atlas) { return atlas ? atlas->GetSprite(lookedUp) : nullptr; };
  switch (type) {
    case AtlasType::Furniture: sprite = GetSpriteFromAtlasList(_furnitureAtlasList, lookedUp); break;
    case AtlasType::Icon:
      // The prefix is added here, so callers pass the bare name: "Chair" is looked up as
      // "Icon_Chair", and the warning below shows that full name.
      lookedUp = "Icon_" + lookedUp;
      sprite = GetSpriteFromAtlasList(_iconAtlasList, lookedUp);
      break;
    case AtlasType::Emotion: sprite = one(_emotionAtlas); break;
    case AtlasType::Currency: sprite = one(_currencyAtlas); break;
    case AtlasType::Thumbnail: sprite = one(_thumbnailAtlas); break;
    case AtlasType::Obstacle: sprite = one(_obstacleAtlas); break;
    case AtlasType::ResidentHouse: sprite = one(_residentHouseAtlas); break;
    case AtlasType::Illust: sprite = one(_illustAtlas); break;
    case AtlasType::MergeItem: sprite = one(_mergeItemAtlas); break;
    case AtlasType::Remodeling: sprite = one(_remodelingAtlas); break;
  }
  // A name containing "Deco1" that is not found returns null without a warning.
  if (!sprite && lookedUp.find("Deco1") == std::string::npos)
    engine::Debug::LogWarning("ResourceManager is Not Found Sprite : " + lookedUp);
  return sprite;
}

ResourceManager::SpritePtr ResourceManager::GetSpriteFromAtlasList(const std::vector<AtlasPtr>& list,
                                                                   std::string_view name) {
  for (const auto& atlas : list) {
    if (!atlas) continue;  // an atlas missing from the resources finds nothing
    if (SpritePtr s = atlas->GetSprite(name)) return s;
  }
  return nullptr;
}

std::shared_ptr<const engine::AudioClip> ResourceManager::GetAudioClip(std::string_view folderName, Sound sound) {
  std::string clipName(SoundName(sound));
  // A value with no table entry uses its number as the clip name, so 34 looks for "34".
  if (clipName.empty()) clipName = std::to_string(static_cast<int>(sound));
  // The cache is matched on the clip's own name alone; folderName plays no part in a hit.
  for (const auto& clip : _audioClipList)
    if (clip->name == clipName) return clip;
  auto clip = Load<engine::AudioClip>("Sounds/" + std::string(folderName) + "/" + clipName);
  // A failed load is not cached, so the next request tries again.
  if (!clip) {
    engine::Debug::Log("Failed to load : " + clipName);
    return nullptr;
  }
  _audioClipList.push_back(clip);
  return clip;
}

std::shared_ptr<const engine::SkeletonDataAsset> ResourceManager::GetSkeletonAsset(std::string_view path) {
  const std::string name = std::string(path) + "_SkeletonData";
  auto skeleton = Load<engine::SkeletonDataAsset>(std::string(kSkeletonFolder) + name);
  if (!skeleton) engine::Debug::LogWarning("ResourceManager is Not Found : " + name);
  return skeleton;
}

std::shared_ptr<const engine::TileBase> ResourceManager::GetTileBase(std::string_view tileName) {
  auto tile = Load<engine::TileBase>("Prefabs/Tile/" + std::string(tileName));
  if (!tile) engine::Debug::LogWarning("ResourceManager is Not Found : " + std::string(tileName));
  return tile;
}

std::shared_ptr<const engine::Material> ResourceManager::GetMaterial(std::string_view materialName) {
  // Stops here so that the bare folder "Materials/" is not requested as an asset.
  if (materialName.empty()) {
    engine::Debug::LogError("Material name is null or empty!");
    return nullptr;
  }
  auto material = Load<engine::Material>("Materials/" + std::string(materialName));
  if (!material)
    engine::Debug::LogError("Material '" + std::string(materialName) + "' not found in Resources/Materials");
  return material;
}

std::shared_ptr<const FitSizeData> ResourceManager::GetFitSizeData(std::string_view furnitureName) {
  return Pool().GetFitSizeData(furnitureName);
}
