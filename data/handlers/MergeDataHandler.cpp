/*
 * Serves the merge board: looks up its records and tables, translates between item types and their
 * line and level, adds up merge experience and draws random items. Item types are handled through
 * their enum names, split at the underscore by CategoryOf and LevelOf and put together again by
 * ItemOf. Draws for a normal board use the store's tables; the level-based draws for other boards
 * use tables of the event found by its code. The Brown, Green, Red and Yellow columns serve both
 * kinds, matched to the item lines by position.
 */
#include "data/handlers/MergeDataHandler.h"

#include <algorithm>
#include <array>
#include <climits>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/Managers.h"
#include "core/utils/Random.h"
#include "data/DataManager.h"
#include "data/handlers/LookupRules.h"
#include "engine/log/Debug.h"
#include "engine/random/Random.h"
#include "engine/text/Format.h"
#include "merge/MergeEventManager.h"

namespace {

DataManager& Store() { return Managers::Data(); }

// The order matters: PickItemForLevel pairs entry i with weight i of the level's row, so this list
// and the weights array must be changed together.
constexpr std::array<MergeItemType, 8> kNormalFixedList{
    MergeItemType::Brown_01, MergeItemType::Brown_02, MergeItemType::Green_01,  MergeItemType::Green_02,
    MergeItemType::Red_01,   MergeItemType::Red_02,   MergeItemType::Yellow_01, MergeItemType::Yellow_02};
// Used for the even draw in GetRandomMergeItem. PickItemForLevel builds its event candidates from
// the event's own line names instead.
constexpr std::array<MergeItemType, 8> kEventFixedList{
    MergeItemType::Santa_01,  MergeItemType::Santa_02,  MergeItemType::Snow_01, MergeItemType::Snow_02,
    MergeItemType::Cookie_01, MergeItemType::Cookie_02, MergeItemType::Leaf_01, MergeItemType::Leaf_02};

std::shared_ptr<MergeEventData> EventOf(std::string_view code) { return Managers::MergeEvent().FindMergeEvent(code); }

}  // namespace

std::shared_ptr<Json_Client_MergeBoard> MergeDataHandler::FindClientMergeSlotBy(int32_t idx) const {
  return lookup::FindSharedBy(Store().Client_MergeBoard, &Json_Client_MergeBoard::Index, idx);
}

std::shared_ptr<Json_Client_MergeMission> MergeDataHandler::FindClientMergeMissionBy(int32_t idx) const {
  return lookup::FindSharedBy(Store().Client_MergeMission, &Json_Client_MergeMission::Index, idx);
}

std::shared_ptr<Json_Client_MergeShop> MergeDataHandler::FindClientMergeShopBy(int32_t idx) const {
  return lookup::FindSharedBy(Store().Client_MergeShopList, &Json_Client_MergeShop::Index, idx);
}

Json_Model_MergeShop MergeDataHandler::FindModelMergeShopBy(int32_t idx) const {
  return lookup::FindValueBy(Store().Model_MergeShopList, &Json_Model_MergeShop::Index, idx);
}

std::shared_ptr<Json_Client_MergeInventory> MergeDataHandler::FindClientMergeInventoryBy(int32_t idx) const {
  return lookup::FindSharedBy(Store().Client_MergeInventoryList, &Json_Client_MergeInventory::Index, idx);
}

std::shared_ptr<Json_Client_MergeInventory> MergeDataHandler::FindClientMergeInventoryEmpty() const {
  // A slot must be both open and without an item; a closed slot is also likely to have no name.
  // Null means that no open slot is free.
  return lookup::FindShared(Store().Client_MergeInventoryList,
                            [](const Json_Client_MergeInventory& r) { return r.ItemName.empty() && r.Open; });
}

Json_Model_MergeInventory MergeDataHandler::FindModelMergeInventoryBy(int32_t idx) const {
  return lookup::FindValueBy(Store().Model_MergeInventoryList, &Json_Model_MergeInventory::Index, idx);
}

Json_Model_MergeCurrency MergeDataHandler::FindModelMergeCurrencyBy(std::string_view name) const {
  return lookup::FindValue(Store().Model_MergeCurrencyList, [&](const Json_Model_MergeCurrency& r) { return r.CodeName == name; });
}

Json_Model_MergeCreateItem MergeDataHandler::FindModelMergeCreateItemBy(int32_t level) const {
  return lookup::FindValueBy(Store().Model_MergeCreateItemList, &Json_Model_MergeCreateItem::Cafe_Lv, level);
}

std::shared_ptr<Json_Client_MergeItemLog> MergeDataHandler::FindClientMergeItemLogBy(std::string_view name) const {
  auto make = [&] {
    Json_Client_MergeItemLog record;
    record.ItemName = std::string(name);
    return record;
  };
  // The last argument turns appending off for an empty name. The caller still gets a usable
  // record, but it is not in the list, so what is written to it is not kept there.
  return lookup::FindOrCreate(
      Store().Client_MergeItemLog, [&](const Json_Client_MergeItemLog& r) { return r.ItemName == name; }, make,
      !name.empty());
}

int32_t MergeDataHandler::GetMaxLevel(MergeItemCategory category) {
  // The limits hang on the numeric values of the enum, so renumbering its members would change
  // them. Values outside 1 to 12 give 0.
  const int c = static_cast<int>(category);
  if (c >= 1 && c <= 4) return 10;
  if (c >= 5 && c <= 8) return 5;
  if (c >= 9 && c <= 12) return 10;
  return 0;
}

MergeItemCategory MergeDataHandler::CategoryOf(MergeItemType type) {
  const std::string_view name = MergeItemTypeName(type);
  // The text before the first underscore must match a category's name exactly: Santa_02 gives
  // Santa. A name with no underscore or an unknown prefix gives None.
  const size_t bar = name.find('_');
  if (bar == std::string_view::npos) return MergeItemCategory::None;
  return Murkhollow::Utils::EnumUtility::FindMember<MergeItemCategory>(name.substr(0, bar)).value_or(MergeItemCategory::None);
}

int32_t MergeDataHandler::LevelOf(MergeItemType type) {
  const std::string_view name = MergeItemTypeName(type);
  const size_t bar = name.find('_');
  if (bar == std::string_view::npos) return 0;
  return engine::text::ParseInt32(name.substr(bar + 1)).value_or(0);
}

MergeItemType MergeDataHandler::ItemOf(std::string_view line, int32_t level) {
  // The level is padded to two digits to match the enum names: "Brown" and 2 make Brown_02, while
  // level 10 makes Brown_10. A text that names no member gives None, which callers use to filter.
  return Murkhollow::Utils::EnumUtility::FindMember<MergeItemType>(fmt::format("{0}_{1:02d}", line, level))
      .value_or(MergeItemType::None);
}

int32_t MergeDataHandler::GetMergeMaxExp(int32_t currentLevel) const {
  const auto& rows = Store().Model_MergeLvList;
  // The experience needed to leave a level stands in the row of the next one, so level 3 reads the
  // row with Lv 4. The row count serves as the highest level, which relies on Lv running from 1
  // without gaps.
  if (currentLevel >= static_cast<int32_t>(rows.size())) return INT32_MAX;
  return lookup::FindValueBy(rows, &Json_Model_MergeLv::Lv, currentLevel + 1).Exp;
}

int32_t MergeDataHandler::GetMergeItemExp(int32_t itemLevel) const {
  return lookup::FindValueBy(Store().Model_MergeItemExpList, &Json_Model_MergeItemExp::Lv, itemLevel).Exp;
}

MergeDataHandler::MergeProgress MergeDataHandler::AddMergeExp(int32_t level, int32_t exp, int32_t gain) const {
  // The sum is 64 bits wide so that exp plus gain cannot overflow. If levels 1 and 2 need 50 and
  // 100, level 1 with 30 and a gain of 100 starts at 130, pays 50, and stops at level 2 with 80.
  int64_t total = static_cast<int64_t>(exp) + gain;
  while (level < kMaxMergeLevel) {
    const int32_t need = GetMergeMaxExp(level);
    if (total < need) break;
    total -= need;
    ++level;
  }
  // At the top level nothing more is subtracted, so the total can outgrow 32 bits and is clamped
  // before the cast.
  return {level, static_cast<int32_t>(std::clamp<int64_t>(total, INT32_MIN, INT32_MAX))};
}

MergeItemType MergeDataHandler::PickItemForLevel(int32_t level, std::string_view eventCode, MergeBoardType boardType) const {
  // From level 15 on the weight tables and the event code are ignored, and the eight basic items
  // are equally likely.
  if (level >= 15) return GetRandomMergeItem(boardType);
  Json_Model_MergeCreateItem row;
  std::array<MergeItemType, 8> candidates = kNormalFixedList;
  if (boardType == MergeBoardType::Normal) {
    row = FindModelMergeCreateItemBy(level);
  } else if (auto event = EventOf(eventCode)) {
    row = lookup::FindValueBy(event->Model_MergeCreateItemList, &Json_Model_MergeCreateItem::Cafe_Lv, level);
    for (size_t line = 0; line < 4; ++line) {
      const std::string& name = line < event->MergeItemTypes.size() ? event->MergeItemTypes[line] : std::string();
      // Each line fills two neighbouring slots, levels 1 and 2. The event's second line takes
      // slots 2 and 3 and so gets the Green weights.
      candidates[line * 2] = ItemOf(name, 1);
      candidates[line * 2 + 1] = ItemOf(name, 2);
    }
  }
  const std::array<int32_t, 8> weights{row.Brown_01, row.Brown_02, row.Green_01,  row.Green_02,
                                       row.Red_01,   row.Red_02,   row.Yellow_01, row.Yellow_02};
  int64_t total = 0;
  // Negative weights count as 0 here and in the running sum below; both must agree, or r would no
  // longer fit the sums.
  for (int32_t w : weights) total += std::max(w, 0);
  if (total > 0) {
    // The upper bound is exclusive. With weights 50, 30 and 20, r runs from 0 to 99, and 60 passes
    // the first sum of 50 but not the second of 80, so the second candidate wins.
    const int r = engine::Random::Range(0, static_cast<int>(std::min<int64_t>(total, INT32_MAX)));
    int64_t sum = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
      sum += std::max(weights[i], 0);
      // When the drawn slot holds None, the sum stays above r and the next usable candidate is
      // taken, whatever its own weight.
      if (sum > r && candidates[i] != MergeItemType::None) return candidates[i];
    }
  }
  engine::Debug::Log("[MergeItem] Not PickItem");
  return MergeItemType::Brown_01;
}

MergeItemType MergeDataHandler::GetRandomMergeItem(MergeBoardType boardType) const {
  const auto& list = boardType == MergeBoardType::Normal ? kNormalFixedList : kEventFixedList;
  return list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}

MergeItemType MergeDataHandler::GetRandomAdditionalMergeItem() const {
  constexpr std::array<MergeItemType, 4> bonus{MergeItemType::Coin_01, MergeItemType::Diamond_01,
                                               MergeItemType::FishCoin_01, MergeItemType::Energy_01};
  return bonus[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(bonus.size())))];
}

MergeItemType MergeDataHandler::GetRandomItemForLevel(int32_t level, MergeItemCategory excludedCategory,
                                                      std::string_view eventCode, MergeBoardType boardType) const {
  Json_Model_MergeMission row;
  std::array<MergeItemCategory, 4> lines{MergeItemCategory::Brown, MergeItemCategory::Green, MergeItemCategory::Red,
                                         MergeItemCategory::Yellow};
  if (boardType == MergeBoardType::Normal) {
    row = lookup::FindValueBy(Store().Model_MergeMissionList, &Json_Model_MergeMission::Lv, level);
  } else {
    // Position ties these lines to the columns read below, so Santa is limited by BrownLv and Leaf
    // by YellowLv.
    lines = {MergeItemCategory::Santa, MergeItemCategory::Snow, MergeItemCategory::Cookie, MergeItemCategory::Leaf};
    if (auto event = EventOf(eventCode))
      row = lookup::FindValueBy(event->Model_MergeMissionList, &Json_Model_MergeMission::Lv, level);
  }
  const std::array<int32_t, 4> maxima{row.BrownLv, row.GreenLv, row.RedLv, row.YellowLv};
  auto build = [&](MergeItemCategory excluded) {
    std::vector<MergeItemType> names;
    for (size_t i = 0; i < lines.size(); ++i) {
      if (lines[i] == excluded || maxima[i] <= 0) continue;
      // Each level up to the maximum is entered once. Maxima of 3, 2, 0 and 1 with Green excluded
      // leave Brown_01 to Brown_03 and Yellow_01, so a line with a higher maximum has more
      // entries.
      for (int32_t lv = 1; lv <= maxima[i]; ++lv) {
        const MergeItemType type = ItemOf(MergeItemCategoryName(lines[i]), lv);
        if (type != MergeItemType::None) names.push_back(type);
      }
    }
    return names;
  };
  std::vector<MergeItemType> names = build(excludedCategory);
  // If the excluded line was the only one open at this level, it is allowed after all. None equals
  // no entry in lines, so this second pass excludes nothing.
  if (names.empty()) names = build(MergeItemCategory::None);
  if (names.empty()) return MergeItemType::None;
  return Murkhollow::Utils::Random::GetRandomListValue(names);
}
