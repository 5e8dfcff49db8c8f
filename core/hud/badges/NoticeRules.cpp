/*
 * Holds the yes-or-no rules behind the shop and merge badges. They only read state, and NoticeIcon
 * acts on the answer. The shop button's rule combines the tests of the single shop badges through
 * the shared helpers.
 */
#include "core/hud/badges/NoticeRules.h"

#include "core/Managers.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/ShopDataHandler.h"
#include "state/records/Json_Client_Player.h"

namespace {

// A non-null result also proves that the Managers instance exists, which callers rely on before
// using Managers::Data().
const Json_Client_Player* Player() { return Managers::Instance() ? Managers::Data().PlayerData() : nullptr; }

// One counter is enough: with limit 3, counts of 3, 3 and 2 hold, while 3, 3 and 3 do not.
bool AnyAdCounterBelow(const Json_Client_Player& p, int32_t limit) {
  return p.ShopAdDiamondCount < limit || p.ShopAdCoinCount < limit || p.ShopAdFurnitureCoinCount < limit;
}

bool FirstCostumeSlotOffersAdvert() {
  const auto& slots = Managers::Data().Client_ShopCustomizeSlotList;
  // Tests for an empty list and then a null first slot before reading SlotAD.
  return !slots.empty() && slots.front() && slots.front()->SlotAD;
}

}  // namespace

bool CurrencyNotice::ShouldEnableNotice() const {
  const Json_Client_Player* p = Player();
  return p && AnyAdCounterBelow(*p, 3);
}

bool CustomizeNotice::ShouldEnableNotice() const { return Player() && FirstCostumeSlotOffersAdvert(); }

bool FurnitureSetNotice::ShouldEnableNotice() const {
  const Json_Client_Player* p = Player();
  return p && p->IsSpecialPackageNotification;
}

bool MergeItemInfoNotice::ShouldEnableNotice() const {
  if (!Managers::Instance()) return false;
  for (const auto& log : Managers::Data().Client_MergeItemLog)
    if (log && log->IsFound && !log->IsRewarded) return true;
  return false;
}

bool RoulletNotice::ShouldEnableNotice() const {
  const Json_Client_Player* p = Player();
  return p && p->ShopRoulletEnable && p->ShopRoulletCount > 0;
}

bool SpecialSaleNotice::Holds() {
  // An exception from the lookup counts as no notice, so it can't break the badge update.
  try {
    if (!Managers::Instance()) return false;
    const auto sale = DataFinder::Shop().FindClientShopSpecialSaleBy(kSaleIndex);
    return sale && sale->BuyLimit == 0;
  } catch (...) {
    return false;
  }
}

bool ShopUIButtonNotice::ShouldEnableNotice() const {
  const Json_Client_Player* p = Player();
  if (!p) return false;
  if (AnyAdCounterBelow(*p, 3)) return true;
  if (FirstCostumeSlotOffersAdvert()) return true;
  if (p->IsSpecialPackageNotification) return true;
  // The same test as in RoulletNotice, written out again; change both together.
  if (p->ShopRoulletEnable && p->ShopRoulletCount >= 1) return true;
  return SpecialSaleNotice::Holds();
}
