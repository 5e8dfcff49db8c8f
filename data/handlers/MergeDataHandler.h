#pragma once
// Lookups over the tables and records of the merge mini-game (the normal board's tables and
// records, and the open events' own tables through MergeEventManager), the item creation, bonus and
// order picks and the experience tables. Holds no state; only FindClientMergeItemLogBy changes a
// record (it may append a row).
#include <cstdint>
#include <memory>
#include <string_view>

#include "data/model/Json_Model_MergeCreateItem.h"
#include "data/model/Json_Model_MergeCurrency.h"
#include "data/model/Json_Model_MergeInventory.h"
#include "data/model/Json_Model_MergeShop.h"
#include "merge/board/MergeBoardType.h"
#include "merge/board/MergeItemCategory.h"
#include "merge/board/MergeItemType.h"
#include "state/records/Json_Client_MergeBoard.h"
#include "state/records/Json_Client_MergeInventory.h"
#include "state/records/Json_Client_MergeItemLog.h"
#include "state/records/Json_Client_MergeMission.h"
#include "state/records/Json_Client_MergeShop.h"

class MergeDataHandler {
 public:
  // ---- records (null on a miss) and static rows (an empty row on a miss), by Index
  std::shared_ptr<Json_Client_MergeBoard> FindClientMergeSlotBy(int32_t idx) const;
  std::shared_ptr<Json_Client_MergeMission> FindClientMergeMissionBy(int32_t idx) const;
  std::shared_ptr<Json_Client_MergeShop> FindClientMergeShopBy(int32_t idx) const;
  Json_Model_MergeShop FindModelMergeShopBy(int32_t idx) const;
  std::shared_ptr<Json_Client_MergeInventory> FindClientMergeInventoryBy(int32_t idx) const;
  // The first normal inventory row that is open and holds nothing ("").
  std::shared_ptr<Json_Client_MergeInventory> FindClientMergeInventoryEmpty() const;
  Json_Model_MergeInventory FindModelMergeInventoryBy(int32_t idx) const;
  Json_Model_MergeCurrency FindModelMergeCurrencyBy(std::string_view name) const;
  Json_Model_MergeCreateItem FindModelMergeCreateItemBy(int32_t level) const;
  // The item-log record of that item; a missing one is made (not found, not rewarded) and
  // appended, without saving. An empty name is never stored: it gets a record of its own.
  std::shared_ptr<Json_Client_MergeItemLog> FindClientMergeItemLogBy(std::string_view name) const;

  // ---- item lines
  // 10 for the colour and event lines, 5 for the currency lines, 0 otherwise.
  static int32_t GetMaxLevel(MergeItemCategory category);
  // The line of an item (the name before "_"); None for None.
  static MergeItemCategory CategoryOf(MergeItemType type);
  // The level of an item (the two digits after "_"); 0 for None.
  static int32_t LevelOf(MergeItemType type);
  // The item of a line and level ("{0}_{1:D2}"); None when the line has no such level.
  static MergeItemType ItemOf(std::string_view line, int32_t level);

  // ---- experience
  // The experience that passes from currentLevel to the next level: the largest int at or beyond
  // the level table's row count (nothing passes it), else the Exp of the row with Lv =
  // currentLevel + 1, 0 when no row has it.
  int32_t GetMergeMaxExp(int32_t currentLevel) const;
  // The experience of one merge of two items of that level (0 when no row has it).
  int32_t GetMergeItemExp(int32_t itemLevel) const;
  // A gain added to the experience of a board below the top level: while the sum reaches
  // GetMergeMaxExp of the level, it is taken off and the level rises, stopping at 20; what is
  // left stays as the experience.
  struct MergeProgress {
    int32_t level = 0;
    int32_t exp = 0;
  };
  MergeProgress AddMergeExp(int32_t level, int32_t exp, int32_t gain) const;
  static constexpr int32_t kMaxMergeLevel = 20;

  // ---- picks
  // The item energy creates: from level 15 the board type's fixed list; below it the creation
  // weights of the level (the normal table, or the event's own table with its four lines), drawn
  // from the engine's global source. No positive weight (a missing row included): the log line
  // "[MergeItem] Not PickItem" and Brown_01.
  MergeItemType PickItemForLevel(int32_t level, std::string_view eventCode, MergeBoardType boardType) const;
  // One of the board type's eight level-1 and level-2 items, with equal chance.
  MergeItemType GetRandomMergeItem(MergeBoardType boardType) const;
  // One of Coin_01, Diamond_01, FishCoin_01, Energy_01, with equal chance.
  MergeItemType GetRandomAdditionalMergeItem() const;
  // An item an order may ask for: levels 1 to the level row's maximum of each line but the
  // excluded one, equal chance (a fresh generator); with none, once more without exclusion; still
  // none (no row, or every maximum 0): None, and the caller leaves the order line out.
  MergeItemType GetRandomItemForLevel(int32_t level, MergeItemCategory excludedCategory, std::string_view eventCode,
                                      MergeBoardType boardType) const;
};
