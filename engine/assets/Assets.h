#pragma once
// Typed assets loaded by exact path from the application's resources.
//   auto atlas = engine::Assets::Load<engine::SpriteAtlas>("SpriteAtlas/UI/UI");
//   auto clip = engine::Assets::Load<engine::AudioClip>("Sounds/SFX/Effect_Button");
// Sprite atlases, clips, skeletons, tiles and materials come from the manifests under
// "manifests/" (parsed once per host, again when the content root changes); templates from the
// host's template registry; any other type with a JSON field list is a data asset read from
// DataFile(path). A missing asset is null. Assets are read-only and shared.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/assets/AssetTypes.h"
#include "engine/json/Json.h"

namespace engine {

class TemplateAsset;

namespace assets_detail {
std::shared_ptr<const SpriteAtlas> LoadSpriteAtlas(std::string_view path);
std::shared_ptr<const AudioClip> LoadAudioClip(std::string_view path);
std::shared_ptr<const SkeletonDataAsset> LoadSkeleton(std::string_view path);
std::shared_ptr<const TileBase> LoadTile(std::string_view path);
std::shared_ptr<const Material> LoadMaterial(std::string_view path);
std::shared_ptr<const TemplateAsset> LoadTemplate(std::string_view path);
// The text of a data asset's file, or none.
std::optional<std::string> LoadDataText(std::string_view path);
void ReportDataError(std::string_view path, std::string_view message);
}  // namespace assets_detail

class Assets {
 public:
  template <class T>
  static std::shared_ptr<const T> Load(std::string_view path) {
    if constexpr (std::is_same_v<T, SpriteAtlas>) {
      return assets_detail::LoadSpriteAtlas(path);
    } else if constexpr (std::is_same_v<T, AudioClip>) {
      return assets_detail::LoadAudioClip(path);
    } else if constexpr (std::is_same_v<T, SkeletonDataAsset>) {
      return assets_detail::LoadSkeleton(path);
    } else if constexpr (std::is_same_v<T, TileBase>) {
      return assets_detail::LoadTile(path);
    } else if constexpr (std::is_same_v<T, Material>) {
      return assets_detail::LoadMaterial(path);
    } else if constexpr (std::is_same_v<T, TemplateAsset>) {
      return assets_detail::LoadTemplate(path);
    } else {
      static_assert(json::detail::HasVisit<T> || json::detail::HasTraits<T>,
                    "Assets::Load: not an asset type and no JSON field list");
      auto text = assets_detail::LoadDataText(path);
      if (!text) return nullptr;
      auto value = std::make_shared<T>();
      std::string error;
      if (!json::FromJson(*text, *value, nullptr, &error)) {
        assets_detail::ReportDataError(path, "not valid JSON (" + error + ")");
        return nullptr;
      }
      return value;
    }
  }

  // Content file of a data asset: "ScriptableObject/<rest>" -> "scriptable/<rest>.json"; any other
  // path -> "scriptable/<path>.json".
  static std::string DataFile(std::string_view path);
};

}  // namespace engine
