/*
 * Turns a reward's type and id into a sprite code and puts that sprite on an image. GetRewardCode
 * picks the lookup table by reward kind and adjusts the icon's transform on the way; SetIcon then
 * takes the code. A reward that can't be resolved travels between them as an empty code.
 */
#include "events/popups/token/TokenRewardIcon.h"

#include "core/AtlasType.h"
#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "core/rewards/RewardIcon.h"
#include "core/rewards/RewardKind.h"
#include "data/DataFinder.h"
#include "data/handlers/CustomizeDataHandler.h"
#include "data/handlers/FurnitureDataHandler.h"
#include "data/handlers/GeneralDataHandler.h"
#include "data/handlers/GuestDataHandler.h"
#include "engine/text/Format.h"
#include "engine/ui/Graphic.h"

namespace token_reward {

namespace {

void Scale(engine::ui::Image* icon, float scale) {
  if (icon) icon->gameObject()->transform().SetLocalScale({scale, scale, 1});
}

}  // namespace

void SetIcon(engine::ui::Image* image, std::string_view code) {
  if (!image) return;
  if (code.empty()) {
    // Without this, a reused image would keep the picture of the reward it showed before.
    image->sprite.clear();
    return;
  }
  image->SetSprite(Managers::Resource().GetSprite(AtlasType::Icon, code));
}

std::string GetRewardCode(engine::ui::Image* icon, std::string_view type, std::string_view name) {
  const RewardKind kind = rewards::KindOf(type);
  // Only the celeb branch moves the icon, so the reset comes first for all kinds; otherwise an
  // icon reused after a celeb would stay at (-14, 68). The icon may be null when just the code is
  // wanted.
  if (icon) icon->gameObject()->transform().SetLocalPosition({0, 0, 0});
  if (kind == RewardKind::Currency) {
    Scale(icon, 1.2f);
    return rewards::InventoryCodeName(name);
  }
  if (kind == RewardKind::Furniture) {
    Scale(icon, 0.5f);
    const auto row = DataFinder::Furniture().FindServerFurnitureBy(name);
    return row ? row->CodeName : std::string();
  }
  if (kind == RewardKind::Customize) {
    Scale(icon, 0.7f);
    const auto row = DataFinder::Customize().FindServerCustomizeBy(name);
    return row ? row->CodeName : std::string();
  }
  if (kind == RewardKind::Profile || kind == RewardKind::ProfileImage) {
    Scale(icon, 0.7f);
    return DataFinder::General().FindModelProfileImageBy(name).CodeName;
  }
  if (kind == RewardKind::Celeb) {
    Scale(icon, 0.5f);
    if (icon) icon->gameObject()->transform().SetLocalPosition({-14, 68, 0});
    // Celebs are looked up by number: "12" becomes 12, while text that doesn't parse gives an
    // empty code without a lookup.
    const auto idx = engine::text::ParseInt32(name);
    if (!idx) return {};
    return DataFinder::Guest().FindModelCelebBy(*idx).CodeName;
  }
  return {};
}

}  // namespace token_reward
