#pragma once
// The costume categories; the number is a costume row's Category and the name prefixes its icon.
#include <string_view>

enum class CostumeType : int { Hair = 0, SkinColor = 1, Cloth = 2, Pants = 3, Dress = 4, Hat = 5, DollMask = 6, BigHat = 7, None = 8 };

inline std::string_view CostumeTypeName(CostumeType t) {
  constexpr std::string_view kNames[] = {"Hair", "SkinColor", "Cloth", "Pants", "Dress", "Hat", "DollMask", "BigHat", "None"};
  const int i = static_cast<int>(t);
  return i >= 0 && i <= 8 ? kNames[i] : std::string_view("None");
}
