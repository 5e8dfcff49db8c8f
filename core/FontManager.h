#pragma once
// One font per language, with its plain material and its brown- and white-outline materials.
// Texts keep their look across languages through their material's name: one whose material name
// contains "Brown" gets the brown outline, "White" the white outline, any other the font's plain
// material.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetTypes.h"
#include "engine/ui/Font.h"

namespace engine {
class Transform;
namespace ui {
class Text;
}
}  // namespace engine

class FontManager {
 public:
  // The font path of a language (the lower-case language name); anything else is English.
  static std::string_view FontPath(std::string_view locale);

  void ChangeLanguage(std::string_view locale);
  void SetupFont(engine::ui::Text& tmp);
  // Sets the text and the language's font (nothing without a text object).
  void WriteText(engine::ui::Text* tmp, const std::string& text);
  void SetupFont(const std::vector<engine::ui::Text*>& tmpList);
  // Every active text below the direct child childName of popup.
  void InitFontsInPopup(engine::Transform& popup, std::string_view childName);

  const std::string& Language() const { return _language; }
  const std::shared_ptr<const engine::ui::FontAsset>& FontAsset() const { return _fontAsset; }
  const std::string& BaseMaterial() const { return _base; }
  const std::shared_ptr<const engine::Material>& OutlineBrown() const { return _outlineBrown; }
  const std::shared_ptr<const engine::Material>& OutlineWhite() const { return _outlineWhite; }

 private:
  std::string _language;
  std::shared_ptr<const engine::ui::FontAsset> _fontAsset;
  std::string _base;
  std::shared_ptr<const engine::Material> _outlineBrown;
  std::shared_ptr<const engine::Material> _outlineWhite;
};
