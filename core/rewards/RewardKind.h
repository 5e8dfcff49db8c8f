#pragma once
// The kind of a reward, read once from the type text its row gives ("Currency", "Customize", ...).
// Each text the tables write has its kind; "Dia" and "Diamond", "Profile" and "ProfileImage",
// "Remodeling" and "RemodelingDeco" stay apart, as some screens tell them apart. Any other text
// is Other.
#include <string_view>

enum class RewardKind {
  Other,
  Currency,
  Dia,
  Diamond,
  Gift,
  Randomgift,
  IAP,
  Furniture,
  SetFurniture,
  Customize,
  SetCustomize,
  CustomizeSlot,
  Remodeling,
  RemodelingDeco,
  SetRemodeling,
  Profile,
  ProfileImage,
  Friend,
  TokenEvent,
  Celeb,
  SetEffect,  // "Set_Effect"
};

namespace rewards {

// The kind a type text names; texts are matched exactly.
RewardKind KindOf(std::string_view type);

}  // namespace rewards
