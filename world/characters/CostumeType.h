#pragma once
// The costume categories; the number is a costume row's Category and the name prefixes its icon.
#include <string>
#include <string_view>

enum class CostumeType : int { Hair = 0, SkinColor = 1, Cloth = 2, Pants = 3, Dress = 4, Hat = 5, DollMask = 6, BigHat = 7, None = 8 };

inline std::string_view CostumeTypeName(CostumeType t) {
  constexpr std::string_view kNames[] = {"Hair", "SkinColor", "Cloth", "Pants", "Dress", "Hat", "DollMask", "BigHat", "None"};
  const int i = static_cast<int>(t);
  return i >= 0 && i <= 8 ? kNames[i] : std::string_view("None");
}

// The icon of a costume row: its slot's name and its design ("Hat" and "_0002"); the design "_0000"
// (nothing worn) shows "Hair_0000" on the hair slot and "None" on any other.
inline std::string CostumeIconName(int category, std::string_view attachment) {
  if (attachment == "_0000") return category == static_cast<int>(CostumeType::Hair) ? "Hair_0000" : "None";
  return std::string(CostumeTypeName(static_cast<CostumeType>(category))) + std::string(attachment);
}
