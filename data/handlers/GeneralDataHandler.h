#pragma once
// Lookups of the data that belongs to no single feature: inventory items and currencies, named
// saved timers, tutorial rows and records, profile images, level-up bonuses, deliveries,
// placement areas, salesmen, characters' slot and animation data, character experience,
// deco-point rewards, attendance days and pass rewards. Follows the lookup rules (LookupRules.h):
// value rows come back as copies (an empty row on a miss), shared rows and player records as the
// stored objects (null on a miss). Three lookups create the record they do not find (appended,
// not saved): saved timers (the empty name included), placement areas and tutorial logs; no
// placement area is made for a negative space number and no tutorial log for an empty name.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/ModelTables.h"
#include "data/ClientRecords.h"

class GeneralDataHandler {
 public:
  // ---- inventory
  // The record of the inventory row with that code name; a code name without a row logs
  // "!!! Not found Client PlayerInventory : " + name.
  std::shared_ptr<Json_Client_PlayerInventory> FindClientPlayerInventoryCodeNameBy(std::string_view name) const;
  std::shared_ptr<Json_Model_PlayerInventory> FindModelPlayerInventoryCodeNameBy(std::string_view name) const;
  std::shared_ptr<Json_Client_PlayerInventory> FindClientPlayerInventoryIdxBy(int32_t idx) const;
  std::shared_ptr<Json_Model_PlayerInventory> FindModelPlayerInventoryIdxBy(int32_t idx) const;
  // Whether the inventory button's red dot shows: some inventory record has its notice set. Returns
  // the answer; no inventory button (UIManager::InventoryUI) exists to show it.
  bool Check_Notice_Item_Inventory() const;

  // ---- saved timers
  // The timer of that name; with isCreate a missing one is appended with the smallest free Index
  // from 0 up (EndTime none, SavedTime 0). The empty name is a timer like any other: scenes
  // without a timer of their own stamp it.
  std::shared_ptr<Json_Client_SavedTime> FindSavedTimeBy(std::string_view name, bool isCreate) const;

  // ---- salesmen, slots, experience, animations
  Json_Model_Salesman FindModelSalesmanBy(std::string_view name) const;
  // The non-blank slot names Slot_001 .. Slot_010 of the row, in order.
  std::vector<std::string> FindSpineSlotGuideBy(std::string_view name) const;
  // The Exp of the level's row, 0 when none.
  int32_t FindNpcExpBy(int32_t level) const;
  Json_Model_SpineAnimation FindSpineAnimBy(std::string_view name) const;

  // ---- placement areas
  // The area of that space number; a missing one is appended (both flags false). A negative space
  // number finds and creates nothing.
  std::shared_ptr<Json_Client_PlacementArea> FindPlacementAreaBy(int32_t spaceNum) const;

  // ---- tutorial
  std::shared_ptr<Json_Client_Tutorial> FindClientTutorialCodeNameBy(std::string_view name) const;
  Json_Model_Tutorial FindModelTutorialBy(std::string_view name) const;
  Json_Model_TutorialGuideText FindTutorialGuideTextBy(int32_t index) const;
  // The log of that content line; a missing one is appended with the smallest free Index from 100
  // up, SuccessCount 1, CurrentCount 0. An empty name finds and creates nothing.
  std::shared_ptr<Json_Client_TutorialLog> FindClientTutorialLogBy(std::string_view name) const;

  // ---- level-up bonuses, deliveries, pass rewards
  std::shared_ptr<Json_Client_LevelUpBonus> FindClientLevelUpBonusBy(int32_t level) const;
  Json_Model_LevelUpBonus FindModelLevelUpBonusBy(int32_t level) const;
  std::shared_ptr<Json_Client_Delivery> FindDelivery(int32_t index) const;
  Json_Model_PassReward FindModelPassrewardBy(int32_t idx) const;
  std::shared_ptr<Json_Client_Passreward> FindClientPassrewardBy(int32_t idx) const;

  // ---- profile images
  Json_Model_ProfileImage FindModelProfileImageBy(int32_t idx) const;
  Json_Model_ProfileImage FindModelProfileImageBy(std::string_view name) const;
  // Through the static row: the record with the Index of the row found (0 when none is found).
  std::shared_ptr<Json_Client_ProfileImage> FindClientProfileImageBy(int32_t idx) const;
  std::shared_ptr<Json_Client_ProfileImage> FindClientProfileImageBy(std::string_view name) const;
  // The same in a list the caller passes; nothing is created.
  std::shared_ptr<Json_Client_ProfileImage> FindClientProfileImageByMail(
      const RecordList<Json_Client_ProfileImage>& clientList, std::string_view name) const;

  // ---- deco-point rewards, attendance
  Json_Model_DecoPoint_Reward FindModelDecoPointRewardBy(int32_t idx) const;
  std::shared_ptr<Json_Client_DecoPoint_Reward> FindClientDecoPointRewardBy(int32_t idx) const;
  Json_Model_Attendance FindModelAttendanceBy(int32_t idx) const;
  std::shared_ptr<Json_Client_Attendance> FindClientAttendanceBy(int32_t idx) const;
};
