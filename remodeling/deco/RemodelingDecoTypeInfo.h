#pragma once
// What the decoration shop knows of each remodelable type: the tab that lists it, the camera point
// of its object and its category name (the enum name without "_", also the icon and text code).
#include <string>
#include <vector>

#include "data/handlers/RemodelingDataHandler.h"
#include "engine/math/Vector.h"

namespace remodeling_deco {

// Types 5..11 on "RemodelingSquare" (areaType true), 0..4 on "RemodelingFoodmarket".
std::vector<RemodelingDecoType> TabTypes(bool areaType);
// The focus point of the type's object; (0, 0) outside 0..11.
engine::Vector3 FocusPoint(RemodelingDecoType type);
// "FloorSquare" for Floor_Square; empty outside 0..11.
std::string CategoryName(RemodelingDecoType type);
// Names longer than this (in UTF-16 units) scroll.
inline constexpr std::size_t kPlainNameMax = 6;
bool NameScrolls(const std::string& text);

}  // namespace remodeling_deco
