/*
 * Filters the data tables into candidate lists and picks from them at random. Most draws follow
 * the same path: collect the code names or rows that match, then let PickOne choose, which turns
 * an empty list into no result. The visit reward first draws a kind and then an amount, and the
 * balloon getters draw nothing but read what the balloon in the loaded scenes already holds.
 */
#include "shop/GachaDrawer.h"

#include <algorithm>
#include <string>

#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "core/utils/Random.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/CookwareDataHandler.h"
#include "data/handlers/CustomizeDataHandler.h"
#include "engine/random/Random.h"
#include "engine/scene/FindInScenes.h"
#include "restaurant/TravelManager.h"
#include "restaurant/balloon/AdvertisingBalloon.h"
#include "state/PlayerLevel.h"
#include "state/records/Json_Client_Cookware_Skin.h"
#include "state/records/Json_Client_Player.h"
#include "world/customize/Popup_Customize.h"

namespace {

template <class T>
std::optional<T> PickOne(const std::vector<T>& candidates) {
  // The empty check has to come first, as there is no valid index to draw. The upper bound of
  // Range is exclusive, so three candidates give index 0, 1 or 2.
  if (candidates.empty()) return std::nullopt;
  return candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

std::vector<std::string> SkinCandidates() {
  std::vector<std::string> out;
  for (const auto& row : Managers::Data().Model_CookwareSkinList) {
    // A skin counts only when the player data has a record for its index, because the default flag
    // is read from that record.
    const auto record = DataFinder::Cookware().FindClientCookwareSkinIdxBy(row.Index);
    if (record && !record->IsDefaultSkin()) out.push_back(row.CodeName);
  }
  return out;
}

AdvertisingBalloon* Balloon() { return engine::FindInLoadedScenes<AdvertisingBalloon>(); }

}  // namespace

std::optional<std::string> GachaDrawer::DrawFurniture() { return DrawShopFurniture(); }

std::optional<std::string> GachaDrawer::DrawShopFurniture() {
  DataManager& data = Managers::Data();
  const int32_t level = PlayerLevelOr(1);
  // A set may appear here more than once if it has several open slots. That does not raise its
  // chance, since the list is only searched and each furniture row is added at most once.
  std::vector<int32_t> openSets;
  for (const auto& slot : data.Model_ShopFurnitureSlotList)
    if (slot.Open_Level <= level) openSets.push_back(slot.Set_Kind);
  std::vector<std::string> candidates;
  for (const auto& row : data.Model_FurnitureList)
    if (row && row->ShopType == 0 && row->Category == 3 &&
        std::find(openSets.begin(), openSets.end(), row->Set_Kind) != openSets.end())
      candidates.push_back(row->CodeName);
  return PickOne(candidates);
}

std::optional<std::string> GachaDrawer::DrawFromADFurniture() {
  std::vector<std::string> candidates;
  for (const auto& row : Managers::Data().Model_FurnitureList)
    if (row && row->Money == 2 && row->Category >= 3 && row->Category <= 5) candidates.push_back(row->CodeName);
  return PickOne(candidates);
}

std::optional<Json_Model_Customize> GachaDrawer::DrawCostume() {
  // The category comes from the popup instance, so without one there is no result; DrawCostumeOf
  // works without the popup.
  const Popup_Customize* popup = Managers::UI().PopupInstance<Popup_Customize>("Popup_Customize");
  if (!popup) return std::nullopt;
  return DrawCostumeOf(static_cast<int>(popup->CurrentCategory()));
}

std::optional<Json_Model_Customize> GachaDrawer::DrawCostumeOf(int category) {
  // Holds copies of the rows, so the drawn costume does not depend on the table afterwards.
  std::vector<Json_Model_Customize> candidates;
  for (const auto& row : DataFinder::Customize().GetAvailableCostumes())
    if (row && row->Category == category) candidates.push_back(*row);
  return PickOne(candidates);
}

std::optional<std::string> GachaDrawer::DrawTravel() {
  const int destination = Managers::Travel().CurID;
  // Destination 0 gives set 14 and destination 3 gives set 17. Other values give -1, which yields
  // a result only if the table has rows with that set number.
  const int32_t setKind = destination >= 0 && destination <= 3 ? 14 + destination : -1;
  std::vector<std::string> candidates;
  for (const auto& row : Managers::Data().Model_FurnitureList)
    if (row && row->Set_Kind == setKind) candidates.push_back(row->CodeName);
  return PickOne(candidates);
}

std::optional<std::string> GachaDrawer::DrawCookwareSkin() { return PickOne(SkinCandidates()); }

std::vector<std::string> GachaDrawer::DrawCookwareSkins() {
  const std::vector<std::string> candidates = SkinCandidates();
  // The count is capped by the list size: with three candidates three skins are drawn, with eight
  // only five.
  return Murkhollow::Utils::Random::RandomDrawWithoutDuplicates(candidates, std::min(kSkinDrawCount, candidates.size()));
}

RewardData GachaDrawer::DrawOtherPlayerRewards() {
  // With an empty gift table Range(0, 3) cannot reach the gift case, and each remaining kind has a
  // chance of one in three; otherwise it is one in four.
  const int kinds = Managers::Data().Model_Guest_GiftList.empty() ? 3 : 4;
  switch (engine::Random::Range(0, kinds)) {
    // The end of the range is exclusive, so 1001 allows at most 1000 coins. The same holds for the
    // 500 and the 3 below.
    case 0: return {"Coin", "100", std::to_string(engine::Random::Range(1, 1001))};
    case 1: return {"FishCoin", "102", std::to_string(engine::Random::Range(1, 500))};
    case 2: return {"GoldScoop", "105", std::to_string(engine::Random::Range(1, 3))};
    default: {
      // The gift case is drawn only when the table has rows, so a gift is expected here; the
      // fallbacks keep the reward well formed if there is none.
      const auto gift = GetGiftData();
      return {gift ? gift->CodeName : std::string(), gift ? std::to_string(gift->Index) : std::string("0"), "1"};
    }
  }
}

std::optional<Json_Model_Guest_Gift> GachaDrawer::GetGiftData() {
  // A copy, because shuffling the shared table would change the order other code sees.
  std::vector<Json_Model_Guest_Gift> gifts = Managers::Data().Model_Guest_GiftList;
  if (gifts.empty()) return std::nullopt;
  return Murkhollow::Utils::Random::ShuffleList(gifts).front();
}

std::string GachaDrawer::DrawFromBalloonType() {
  // Looked up anew on each call, so no pointer to a balloon that has since been removed is kept;
  // without a balloon the answer is an empty string.
  const AdvertisingBalloon* balloon = Balloon();
  return balloon ? balloon->drawType : std::string();
}

std::string GachaDrawer::DrawFromBalloon() {
  const AdvertisingBalloon* balloon = Balloon();
  return balloon ? balloon->WinningFurniture : std::string();
}

std::string GachaDrawer::DrawFromBalloonItem() {
  const AdvertisingBalloon* balloon = Balloon();
  return balloon ? balloon->WinningItem : std::string();
}
