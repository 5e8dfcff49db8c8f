/*
 * Turns a package's reward entries into what the package screens draw and do. A cell's look is
 * derived first by kind and id, and the sprite, scale and amount text are then applied from it, so
 * the lookups stay apart from the UI objects. The layout helpers position cells after their
 * visibility is settled. Tapping and buying end in popups opened through the UI manager. Nothing
 * here keeps state between calls.
 */
#include "shop/packages/PackageRewards.h"

#include <string_view>

#include "core/rewards/CurrencyIndex.h"
#include "core/rewards/RewardIcon.h"
#include "core/rewards/RewardKind.h"
#include "core/rewards/RewardList.h"
#include "account/mail/MailClaim.h"
#include "core/AtlasType.h"
#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "core/popups/StandInPopup.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/CustomizeDataHandler.h"
#include "data/handlers/FurnitureDataHandler.h"
#include "data/handlers/GeneralDataHandler.h"
#include "data/handlers/LibraryDataHandler.h"
#include "data/handlers/ShopDataHandler.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/math/BigNumber.h"
#include "engine/text/Format.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "events/TokenEventManager.h"
#include "state/GameManager.h"
#include "state/MoneyType.h"
#include "state/ReadWriteJsonData.h"
#include "state/records/Json_Client_Player.h"
#include "server/IAPManager.h"
#include "server/ServerManager.h"

namespace package_rewards {

// Kinds without a branch, such as Gift, IAP or Dia, come back with the default look: empty icon
// code, cell scale untouched, amount hidden. A currency id without an inventory row gives the same
// result through the early return.
CellLook LookOf(const RewardData& reward) {
  CellLook look;
  const RewardKind kind = reward.kind;
  if (kind == RewardKind::Currency) {
    const auto row = rewards::InventoryRow(reward.rewardId);
    if (!row) return look;
    look.icon = row->CodeName;
    engine::Debug::Log("!!! Shop Item Code : " + look.icon);
    // Types 0 to 3 show their amount and type 4 hides it. Any other type keeps only the icon code,
    // so the cell stays at its present scale.
    if (row->type == 0) {
      look.scale = 0.8f, look.scaled = true, look.showAmount = true;
    } else if (row->type >= 1 && row->type <= 3) {
      look.scale = 0.6f, look.scaled = true, look.showAmount = true;
    } else if (row->type == 4) {
      look.scale = 0.6f, look.scaled = true;
    }
  } else if (kind == RewardKind::Friend) {
    // The friend id arrives as text; one that does not parse is looked up as 0.
    look.icon = "ProfileImage_" + DataFinder::Library().FindModelFriendBy(engine::text::ParseInt32(reward.rewardId).value_or(0)).CodeName;
    look.scale = 0.5f, look.scaled = true;
  } else if (kind == RewardKind::Furniture) {
    // Without a furniture row the icon stays empty, yet scale and amount are still set; costumes
    // below behave alike, minus the amount.
    if (const auto row = DataFinder::Furniture().FindServerFurnitureBy(reward.rewardId)) look.icon = row->CodeName;
    look.scale = 0.4f, look.scaled = true, look.showAmount = true;
  } else if (kind == RewardKind::Customize) {
    if (const auto row = DataFinder::Customize().FindServerCustomizeBy(reward.rewardId)) look.icon = row->CodeName;
    look.scale = 0.4f, look.scaled = true;
  }
  return look;
}

// An empty code clears the sprite, so a reused cell does not keep the previous reward's picture.
// The scale is assigned, not multiplied, so refreshing a cell twice at 0.6 leaves it at 0.6.
void ApplyIcon(engine::ui::Image* icon, const std::string& code, float scale, bool scaled) {
  if (!icon) return;
  icon->SetSprite(code.empty() ? nullptr : Managers::Resource().GetSprite(AtlasType::Icon, code));
  if (scaled) icon->gameObject()->transform().SetLocalScale({scale, scale, scale});
}

void Place(engine::GameObject* go, float x, float y) {
  if (!go) return;
  if (auto* rt = go->GetComponent<engine::ui::RectTransform>()) rt->anchoredPosition = {x, y};
  else go->transform().SetLocalPosition({x, y, 0});
}

// Each row is centred on x = 0 as if it were full. With 3 columns of width 100, left is -100; the
// fifth shown child has n = 4, so it lands in column 1 of row 1, at x = 0 and y = top - height. A
// short last row therefore starts at the left edge.
void LayOutShown(engine::GameObject* parent, int columns, float width, float height, float top) {
  if (!parent || columns < 1) return;
  int n = 0;
  const float left = -width * static_cast<float>(columns - 1) / 2;
  for (std::size_t i = 0; i < parent->childCount(); ++i) {
    engine::GameObject* child = parent->child(i);
    // Hidden children take no slot, so visibility must be set before this runs, and the layout
    // repeated after it changes.
    if (!child || !child->activeSelf()) continue;
    Place(child, left + width * static_cast<float>(n % columns), top - height * static_cast<float>(n / columns));
    ++n;
  }
}

// "9999" is returned as it is, while "10000" goes through the big number format. Text that does
// not parse as a whole number is returned unchanged.
std::string AmountText(const std::string& value) {
  const auto whole = engine::text::ParseInt(value);
  if (whole && *whole >= 10000)
    return TranslateHandler::ConvertValue(engine::BigNumber(engine::text::ParseDouble(value).value_or(0)));
  return value;
}

void ShowInfo(const RewardData& reward) {
  const RewardKind kind = reward.kind;
  if (kind == RewardKind::Gift || kind == RewardKind::Currency || kind == RewardKind::IAP || kind == RewardKind::Dia)
    Managers::UI().ShowPopupWith("InvenInfo", std::string("Item"), reward.rewardId);
  else if (kind == RewardKind::Friend)
    Managers::UI().ShowPopupWith("InvenInfo", std::string("Friend"), reward.rewardId);
  else if (kind == RewardKind::Furniture)
    Managers::UI().ShowPopupWith("ItemInfo", std::string("Button_Furniture"), reward.rewardId);
  else if (kind == RewardKind::Customize)
    Managers::UI().ShowPopupWith("ItemInfo", std::string("Button_Custom"), reward.rewardId);
}

// The completion owns its copies of the rewards and the callback, so the caller may be gone by the
// time the store answers.
void BuyFromStore(const std::string& productId, std::vector<RewardData> rewards, std::function<void()> callback) {
  Managers::IAP().ObtainPackage(productId, [rewards = std::move(rewards), callback = std::move(callback)] {
    // The answer can come after the managers are torn down; neither the popup nor the callback
    // runs then.
    if (!Managers::Instance()) return;
    Managers::UI().ShowPopupWith("MailReward", rewards);
    if (callback) callback();
  });
}

}  // namespace package_rewards
