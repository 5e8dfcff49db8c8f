/*
 * Turns hex texts into colours for the two images of a frame; an image that is not set is skipped.
 */
#include "shop/sets/PanelColorSetter.h"

#include "core/utils/ColorUtility.h"
#include "engine/ui/Graphic.h"

void PanelColorSetter::SetOuterColor(std::string_view hex) {
  if (_outer) _outer->color = Murkhollow::Utils::ColorUtility::ConvertHexToColor(hex);
}

void PanelColorSetter::SetInnerColor(std::string_view hex) {
  if (_inner) _inner->color = Murkhollow::Utils::ColorUtility::ConvertHexToColor(hex);
}
