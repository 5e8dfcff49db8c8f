/*
 * Converts area type numbers to object names and back through one prefix table, so both directions
 * share the same ranges.
 */
#include "world/grid/GridTypes.h"

#include "engine/text/Format.h"

namespace {

struct Family {
  std::string_view prefix;
  int first;
  int count;
};

constexpr Family kFamilies[] = {{"Floor_", 0, 4}, {"LeftWall_", 4, 4}, {"RightWall_", 8, 4}, {"OutDoor_", 12, 36}};

}  // namespace

std::optional<PlacementAreaType> ParsePlacementAreaType(std::string_view name) {
  for (const Family& f : kFamilies) {
    // The length must be the prefix plus exactly two digits, so "Floor_2" and "Floor_002" match no
    // family.
    if (name.size() != f.prefix.size() + 2 || name.substr(0, f.prefix.size()) != f.prefix) continue;
    const char a = name[f.prefix.size()], b = name[f.prefix.size() + 1];
    if (a < '0' || a > '9' || b < '0' || b > '9') return std::nullopt;
    const int n = (a - '0') * 10 + (b - '0');
    if (n < 1 || n > f.count) return std::nullopt;
    // Names count from 01 and values from the family's first: "OutDoor_17" gives 12 + 17 - 1 = 28.
    return static_cast<PlacementAreaType>(f.first + n - 1);
  }
  return std::nullopt;
}

std::string PlacementAreaTypeName(int type) {
  for (const Family& f : kFamilies) {
    if (type < f.first || type >= f.first + f.count) continue;
    const int n = type - f.first + 1;
    return std::string(f.prefix) + (n < 10 ? "0" : "") + engine::text::FormatInt(n);
  }
  return {};
}
