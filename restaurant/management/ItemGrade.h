#pragma once
// The grades of drawn items (station skins): their values and the names the grade colours go by.
#include <cstdint>
#include <string_view>

enum class ItemGrade : int32_t { Common = 0, Rare = 1, Epic = 2 };

// "Common", "Rare" or "Epic"; empty for any other value.
constexpr std::string_view ItemGradeName(int32_t grade) {
  switch (static_cast<ItemGrade>(grade)) {
    case ItemGrade::Common: return "Common";
    case ItemGrade::Rare: return "Rare";
    case ItemGrade::Epic: return "Epic";
  }
  return {};
}
