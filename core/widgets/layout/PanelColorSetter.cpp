/*
 * Colours the two panel images, either directly from a Color or from text through the shared
 * helper Tint. An unbound image is skipped.
 */
#include "core/widgets/layout/PanelColorSetter.h"

#include <string>

#include "engine/log/Debug.h"

namespace {

void Tint(engine::ui::Image* image, std::string_view hexColor) {
  engine::Color color;
  // Parsing comes before the image test, so a bad text is logged even when no image is bound, and
  // the image is written only after a successful parse.
  if (!engine::Color::TryParseHtmlString(hexColor, color)) {
    engine::Debug::LogError(std::string(PanelColorSetter::kBadHex) + std::string(hexColor));
    return;
  }
  if (image) image->color = color;
}

}  // namespace

void PanelColorSetter::SetInnerColor(engine::Color color) {
  if (engine::ui::Image* image = _panelImage.Get()) image->color = color;
}

void PanelColorSetter::SetOuterColor(engine::Color color) {
  if (engine::ui::Image* image = _panelOutline.Get()) image->color = color;
}

void PanelColorSetter::SetInnerColor(std::string_view hexColor) { Tint(_panelImage.Get(), hexColor); }

void PanelColorSetter::SetOuterColor(std::string_view hexColor) { Tint(_panelOutline.Get(), hexColor); }
