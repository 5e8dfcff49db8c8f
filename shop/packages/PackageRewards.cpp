#include "shop/packages/PackageRewards.h"

#include <string_view>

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

namespace {

// Package numbers: below the shop packages lie the currency products; the step pack's paid steps.
constexpr int32_t kFirstShopPackage = 1000;
constexpr int32_t kFirstStepPackage = 13000;
constexpr int32_t kLastStepPackage = 13002;
// The money slots that hold diamonds ("Money" 1).
constexpr int32_t kDiamondSlot = 1;

}  // namespace


CellLook LookOf(const RewardData& reward) {
  CellLook look;
  const RewardKind kind = reward.kind;
  if (kind == RewardKind::Currency) {
    const auto row = rewards::InventoryRow(reward.rewardId);
    if (!row) return look;
    look.icon = row->CodeName;
    engine::Debug::Log("!!! Shop Item Code : " + look.icon);
    if (row->type == 0) {
      look.scale = 0.8f, look.scaled = true, look.showAmount = true;
    } else if (row->type >= 1 && row->type <= 3) {
      look.scale = 0.6f, look.scaled = true, look.showAmount = true;
    } else if (row->type == 4) {
      look.scale = 0.6f, look.scaled = true;
    }
  } else if (kind == RewardKind::Friend) {
    look.icon = "ProfileImage_" + DataFinder::Library().FindModelFriendBy(engine::text::ParseInt32(reward.rewardId).value_or(0)).CodeName;
    look.scale = 0.5f, look.scaled = true;
  } else if (kind == RewardKind::Furniture) {
    if (const auto row = DataFinder::Furniture().FindServerFurnitureBy(reward.rewardId)) look.icon = row->CodeName;
    look.scale = 0.4f, look.scaled = true, look.showAmount = true;
  } else if (kind == RewardKind::Customize) {
    if (const auto row = DataFinder::Customize().FindServerCustomizeBy(reward.rewardId)) look.icon = row->CodeName;
    look.scale = 0.4f, look.scaled = true;
  }
  return look;
}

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

void LayOutShown(engine::GameObject* parent, int columns, float width, float height, float top) {
  if (!parent || columns < 1) return;
  int n = 0;
  const float left = -width * static_cast<float>(columns - 1) / 2;
  for (std::size_t i = 0; i < parent->childCount(); ++i) {
    engine::GameObject* child = parent->child(i);
    if (!child || !child->activeSelf()) continue;
    Place(child, left + width * static_cast<float>(n % columns), top - height * static_cast<float>(n / columns));
    ++n;
  }
}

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

void Grant(const std::vector<RewardData>& rewards, const std::string& cause) {
  GameManager& game = Managers::Game();
  for (const RewardData& r : rewards) {
    switch (r.kind) {
      case RewardKind::Currency: {
        // An unreadable index, or one beyond 32 bits, names no row.
        const int32_t id = rewards::InventoryIndex(r.rewardId).value_or(0);
        const engine::BigNumber value = engine::BigNumber::Parse(r.rewardValue).value_or(engine::BigNumber(0));
        switch (id) {
          case 100: game.GainMoney(MoneyType::Coin, rewards::CoinAmount(r.rewardValue), cause); break;
          case 101: break;  // the server's
          case 102: game.GainMoney(MoneyType::FishCoin, value, cause); break;
          case 103: game.GainMoney(MoneyType::Catnip, value, cause); break;
          case 104: game.GainMoney(MoneyType::Chur, value, cause); break;
          case 105: game.GainMoney(MoneyType::GoldScoop, value, cause); break;
          case 106: game.GainMoney(MoneyType::CoffeeBeans, value, cause); break;
          case 107: game.GainMoney(MoneyType::CatJelly, value, cause); break;
          default: game.GainPlayerItem(id, cause, value); break;
        }
        break;
      }
      case RewardKind::Furniture: game.UpdateFurnitureQty(r.rewardId, engine::text::ParseInt32(r.rewardValue).value_or(0), cause, true, false); break;
      case RewardKind::SetFurniture: {
        const int32_t set = engine::text::ParseInt32(r.rewardId).value_or(0);
        for (const auto& row : Managers::Data().Model_FurnitureList)
          if (row && row->Set_Kind == set) game.UpdateFurnitureQty(row->CodeName, 1, cause, true, false);
        break;
      }
      case RewardKind::Customize: game.GainCustomize(r.rewardId, cause); break;
      case RewardKind::SetCustomize: {
        const int32_t set = engine::text::ParseInt32(r.rewardId).value_or(0);
        for (const auto& row : Managers::Data().Model_CustomizeList)
          if (row && row->SetKind == set) game.GainCustomize(row->CodeName, cause);
        break;
      }
      case RewardKind::RemodelingDeco:
      case RewardKind::Remodeling: game.GainRemodelingDeco(std::string_view(r.rewardId)); break;
      case RewardKind::TokenEvent:
        Managers::TokenEvent().GainToken(r.rewardId, engine::text::ParseDouble(r.rewardValue).value_or(0), cause, false);
        break;
      case RewardKind::Profile:
      case RewardKind::ProfileImage: game.UnlockProfileImage(r.rewardId, cause); break;
      default: break;
    }
  }
}

ProductContents ContentsOf(const std::string& productId) {
  ProductContents c;
  c.number = IAPManager::GetClientDataWithProductId(productId);
  if (c.number == 0) return c;
  ShopDataHandler& shop = DataFinder::Shop();
  if (productId.find(".event.") != std::string::npos) {
    c.isEvent = true;
    c.row = shop.FindModelEventPackageBy(c.number);
    if (c.row.Index != c.number) return c;
    c.rewards = rewards::ParseFlat(c.row.Reward);
    c.grantedWithPurchase = true;
  } else if (c.number < kFirstShopPackage) {
    c.isCurrency = true;
    for (const auto& slot : Managers::Data().Model_ShopMoenySlotList)
      if (slot && slot->Index == c.number && slot->Money == kDiamondSlot)
        c.rewards.push_back({"Currency", "101", engine::text::FormatInt(slot->Reward_Num)});
  } else {
    c.row = shop.FindModelShopPackageBy(c.number);
    if (c.row.Index != c.number) return c;
    c.rewards = rewards::ParseFlat(c.row.Reward);
    c.grantedWithPurchase = c.number < kFirstStepPackage || c.number > kLastStepPackage;
  }
  c.cause = "IAP_" + c.row.CodeName;
  return c;
}

Dump RewardRecords(const std::vector<RewardData>& rewards) {
  std::vector<RewardData> kept;
  for (const RewardData& r : rewards)
    if (!(r.kind == RewardKind::Currency && r.rewardId == "101") && r.kind != RewardKind::Dia && r.kind != RewardKind::Diamond)
      kept.push_back(r);
  mail_claim::Grant grant = mail_claim::Apply(kept);
  if (!grant.ok()) engine::Debug::LogWarning("[IAP] Rewards not carried : " + grant.error);
  mail_claim::Compress(grant.dump);
  return std::move(grant.dump);
}

void BuyFromStore(const std::string& productId, std::vector<RewardData> rewards, std::function<void()> callback) {
  Managers::IAP().ObtainPackage(productId, [rewards = std::move(rewards), callback = std::move(callback)] {
    if (!Managers::Instance()) return;
    Managers::UI().ShowPopupWith("MailReward", rewards);
    if (callback) callback();
  });
}

}  // namespace package_rewards
