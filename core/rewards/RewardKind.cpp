/*
 * Turns a reward's type text into its kind by searching one constant table from top to bottom,
 * with Other as the fallback.
 */
#include "core/rewards/RewardKind.h"

#include <array>
#include <utility>

namespace rewards {

namespace {

// Texts are written out because they can differ from the enumerator: "Set_Effect" gives SetEffect.
// A row added without raising the 20 does not compile.
constexpr std::array<std::pair<std::string_view, RewardKind>, 20> kKinds{{
    {"Currency", RewardKind::Currency},
    {"Dia", RewardKind::Dia},
    {"Diamond", RewardKind::Diamond},
    {"Gift", RewardKind::Gift},
    {"Randomgift", RewardKind::Randomgift},
    {"IAP", RewardKind::IAP},
    {"Furniture", RewardKind::Furniture},
    {"SetFurniture", RewardKind::SetFurniture},
    {"Customize", RewardKind::Customize},
    {"SetCustomize", RewardKind::SetCustomize},
    {"CustomizeSlot", RewardKind::CustomizeSlot},
    {"Remodeling", RewardKind::Remodeling},
    {"RemodelingDeco", RewardKind::RemodelingDeco},
    {"SetRemodeling", RewardKind::SetRemodeling},
    {"Profile", RewardKind::Profile},
    {"ProfileImage", RewardKind::ProfileImage},
    {"Friend", RewardKind::Friend},
    {"TokenEvent", RewardKind::TokenEvent},
    {"Celeb", RewardKind::Celeb},
    {"Set_Effect", RewardKind::SetEffect},
}};

}  // namespace

// The comparison respects case, so "dia" gives Other, not Dia.
RewardKind KindOf(std::string_view type) {
  for (const auto& [text, kind] : kKinds)
    if (text == type) return kind;
  return RewardKind::Other;
}

}  // namespace rewards
