/*
 * Resolves a store product into its rewards and either applies them to the running game or works
 * out the records they would change. ContentsOf supplies the rewards and the cause, Grant applies
 * them through the game managers, and RewardRecords passes them to the mail claim code to get a
 * dump. Grant and RewardRecords both leave diamonds out, so the two must keep agreeing on which
 * rewards count as diamonds.
 */
#include "core/rewards/PackageGrant.h"

#include <string_view>
#include <utility>

#include "account/mail/MailClaim.h"
#include "core/Managers.h"
#include "core/rewards/CurrencyIndex.h"
#include "core/rewards/RewardIcon.h"
#include "core/rewards/RewardKind.h"
#include "core/rewards/RewardList.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/ShopDataHandler.h"
#include "engine/log/Debug.h"
#include "engine/math/BigNumber.h"
#include "engine/text/Format.h"
#include "events/TokenEventManager.h"
#include "server/IAPManager.h"
#include "state/GameManager.h"
#include "state/MoneyType.h"

namespace package_grant {

namespace {

// Package numbers: below the shop packages lie the currency products; the step pack's paid steps.
constexpr int32_t kFirstShopPackage = 1000;
constexpr int32_t kFirstStepPackage = 13000;
constexpr int32_t kLastStepPackage = 13002;
// The money slots that hold diamonds ("Money" 1).
constexpr int32_t kDiamondSlot = 1;

}  // namespace

void Grant(const std::vector<RewardData>& rewards, const std::string& cause) {
  GameManager& game = Managers::Game();
  for (const RewardData& r : rewards) {
    switch (r.kind) {
      case RewardKind::Currency: {
        // An unreadable index, or one beyond 32 bits, names no row.
        const int32_t id = rewards::InventoryIndex(r.rewardId).value_or(0);
        // An amount that does not parse counts as 0. Coins ignore this value and read the raw
        // text, since "30m" is a time and not a number.
        const engine::BigNumber value = engine::BigNumber::Parse(r.rewardValue).value_or(engine::BigNumber(0));
        // The index decides between money and item: 102 pays FishCoin, while an index without a
        // currency, such as 250, goes to the inventory in the None case.
        switch (rewards::CurrencyOf(id)) {
          case CurrencyIndex::Coin: game.GainMoney(MoneyType::Coin, rewards::CoinAmount(r.rewardValue), cause); break;
          case CurrencyIndex::Diamond: break;  // the server's
          case CurrencyIndex::FishCoin: game.GainMoney(MoneyType::FishCoin, value, cause); break;
          case CurrencyIndex::Catnip: game.GainMoney(MoneyType::Catnip, value, cause); break;
          case CurrencyIndex::Chur: game.GainMoney(MoneyType::Chur, value, cause); break;
          case CurrencyIndex::GoldScoop: game.GainMoney(MoneyType::GoldScoop, value, cause); break;
          case CurrencyIndex::CoffeeBeans: game.GainMoney(MoneyType::CoffeeBeans, value, cause); break;
          case CurrencyIndex::CatJelly: game.GainMoney(MoneyType::CatJelly, value, cause); break;
          case CurrencyIndex::None: game.GainPlayerItem(id, cause, value); break;
        }
        break;
      }
      case RewardKind::Furniture:
        game.UpdateFurnitureQty(r.rewardId, engine::text::ParseInt32(r.rewardValue).value_or(0), cause, true, false);
        break;
      case RewardKind::SetFurniture: {
        const int32_t set = engine::text::ParseInt32(r.rewardId).value_or(0);
        // A set is whatever rows share its number. The reward's value is not read: one piece of
        // each row is given, and null rows are skipped.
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
  // Number 0 stands for an unknown product; the caller gets no rewards and an empty cause.
  if (c.number == 0) return c;
  ShopDataHandler& shop = DataFinder::Shop();
  // Tested before the number ranges, so an event package with a number below 1000 is not taken for
  // a currency product.
  if (productId.find(".event.") != std::string::npos) {
    c.isEvent = true;
    c.row = shop.FindModelEventPackageBy(c.number);
    // The finder returns a row by value, so a differing Index is how a missing package shows. The
    // result then has its number but no rewards, no cause and grantedWithPurchase false.
    if (c.row.Index != c.number) return c;
    c.rewards = rewards::ParseFlat(c.row.Reward);
    c.grantedWithPurchase = true;
  } else if (c.number < kFirstShopPackage) {
    c.isCurrency = true;
    // Only diamond slots yield a reward, and grantedWithPurchase stays false on this path.
    for (const auto& slot : Managers::Data().Model_ShopMoenySlotList)
      if (slot && slot->Index == c.number && slot->Money == kDiamondSlot)
        c.rewards.push_back({"Currency", "101", engine::text::FormatInt(slot->Reward_Num)});
  } else {
    c.row = shop.FindModelShopPackageBy(c.number);
    if (c.row.Index != c.number) return c;
    c.rewards = rewards::ParseFlat(c.row.Reward);
    // Both ends belong to the step pack: 12999 and 13003 are granted with the purchase, 13000 to
    // 13002 are not.
    c.grantedWithPurchase = c.number < kFirstStepPackage || c.number > kLastStepPackage;
  }
  c.cause = "IAP_" + c.row.CodeName;
  return c;
}

Dump RewardRecords(const std::vector<RewardData>& rewards) {
  std::vector<RewardData> kept;
  // Diamonds can appear as a Currency reward or as either of two kinds of their own, so all three
  // forms are filtered out before the records are built.
  for (const RewardData& r : rewards)
    if (!(r.kind == RewardKind::Currency && r.currency == CurrencyIndex::Diamond) && r.kind != RewardKind::Dia &&
        r.kind != RewardKind::Diamond)
      kept.push_back(r);
  mail_claim::Grant grant = mail_claim::Apply(kept);
  // A failure is only logged; whatever dump came back is still compressed and returned.
  if (!grant.ok()) engine::Debug::LogWarning("[IAP] Rewards not carried : " + grant.error);
  mail_claim::Compress(grant.dump);
  // The dump is a member of a local, which a plain return would copy, so it is moved out
  // explicitly.
  return std::move(grant.dump);
}

}  // namespace package_grant
