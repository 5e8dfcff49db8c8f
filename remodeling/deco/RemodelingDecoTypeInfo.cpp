/*
 * Looks up fixed shop data by decoration type, using the enum value as the row index in one table.
 * Focus points and category names share the bounds check in Find.
 */
#include "remodeling/deco/RemodelingDecoTypeInfo.h"

#include <array>
#include <string_view>

#include "engine/text/Unicode.h"

namespace remodeling_deco {

namespace {

struct TypeInfo {
  std::string_view name;
  float x, y;
};

// Row order is the enum order: row 5 is Floor_Market, so a row moved or inserted shifts the point
// and name of the types after it.
constexpr std::array<TypeInfo, 12> kTypes{{
    {"Floor_Square", -35, 20},
    {"Tree", -48, -15},
    {"Tunnel", -49, 41},
    {"Statue", -78, 36},
    {"Bus", -39, 30},
    {"Floor_Market", -48, 9},
    {"Floor_Cookware", -48, 9},
    {"Way", -48, 0},
    {"Floor_Playground", -110, -14},
    {"Deco1", -113, -14},
    {"OuterWall", -60, 10},
    {"BlockingRod", -48, 9},
}};

const TypeInfo* Find(RemodelingDecoType type) {
  const int i = static_cast<int>(type);
  return i >= 0 && i < static_cast<int>(kTypes.size()) ? &kTypes[static_cast<std::size_t>(i)] : nullptr;
}

}  // namespace

std::vector<RemodelingDecoType> TabTypes(bool areaType) {
  std::vector<RemodelingDecoType> types;
  for (int i = areaType ? 5 : 0; i <= (areaType ? 11 : 4); ++i) types.push_back(static_cast<RemodelingDecoType>(i));
  return types;
}

engine::Vector3 FocusPoint(RemodelingDecoType type) {
  const TypeInfo* info = Find(type);
  return info ? engine::Vector3{info->x, info->y, 0} : engine::Vector3{0, 0, 0};
}

std::string CategoryName(RemodelingDecoType type) {
  const TypeInfo* info = Find(type);
  std::string name;
  if (info)
    for (char c : info->name)
      if (c != '_') name += c;
  return name;
}

// Six units stay still and seven scroll; a character outside the basic plane counts as two.
bool NameScrolls(const std::string& text) { return engine::text::Utf16Length(text) > kPlainNameMax; }

}  // namespace remodeling_deco
