/*
 * Copies a font's path and material name; null clears both strings.
 */
#include "engine/ui/Text.h"

namespace engine::ui {

void Text::SetFont(const std::shared_ptr<const FontAsset>& font) {
  font_ = font ? font->path : std::string();
  material_ = font ? font->material : std::string();
}

}  // namespace engine::ui
