#pragma once
// Font assets of text labels, described by "manifests/fonts.json":
//   {"Font/Test/EN/Friend Info SDF": {"material": "Friend Info SDF Material"}, ...}
// A font brings its own material (the plain look); outline looks are separate materials.
#include <memory>
#include <string>
#include <string_view>

namespace engine::ui {

struct FontAsset {
  std::string path;
  std::string name;      // the last part of the path
  std::string material;  // the font's own material
};

class Fonts {
 public:
  // The font at exactly path, or null.
  static std::shared_ptr<const FontAsset> Load(std::string_view path);
};

}  // namespace engine::ui
