#pragma once
// Lookups of the resident cats and their level rewards (value rows: copies, an empty row on a miss)
// and the player's resident, applicant-slot, resident-house and reward records (the stored records,
// null on a miss); the highest resident level. Resident-house furniture of a visited town is read
// from PlayerLogic::OtherPlayer_ResidentFurniture and never extended.
//
// Creating lookups: a missing resident-house furniture or mission record is made and appended to
// the store's list (not saved). A record for an empty house name (or a negative furniture place) is
// handed out on its own, so no junk record is ever stored.
#include <cstdint>
#include <memory>
#include <string_view>

#include "data/ClientRecords.h"
#include "data/ModelTables.h"

class ResidentDataHandler {
 public:
  Json_Model_Resident FindModelResidentBy(std::string_view name) const;
  Json_Model_Resident FindModelResidentBy(int32_t idx) const;
  // Through the resident row: the record with its Index (0 for a name the table lacks).
  std::shared_ptr<Json_Client_Resident> FindClientResidentBy(std::string_view name) const;
  // The largest Level among the resident records; 0 without any.
  int32_t GetResidentHighestLevel() const;

  std::shared_ptr<Json_Client_ResidentSlot> FindResidentSlotBy(int32_t index) const;
  // By the slot's own CodeName (the resident it holds).
  std::shared_ptr<Json_Client_ResidentSlot> FindResidentSlotBy(std::string_view name) const;

  // The furniture place index of the house houseName ("<resident>_House"); a missing one is
  // appended (IsClear false). Never null.
  std::shared_ptr<Json_Client_ResidentHouseFurniture> FindResidentHouseFurnitureBy(std::string_view houseName,
                                                                                   int32_t index) const;
  // The same among the visited player's records; a missing one is made and added nowhere.
  std::shared_ptr<Json_Client_ResidentHouseFurniture> FindOtherResidentHouseFurnitureBy(std::string_view houseName,
                                                                                        int32_t index) const;
  // The mission of a house; a missing one is appended (Count 0, not completed). Never null.
  std::shared_ptr<Json_Client_ResidentHouseMission> FindResidentHouseMissionBy(std::string_view name) const;

  Json_Model_ResidentReward FindModelResidentRewardBy(std::string_view name) const;
  Json_Model_ResidentReward FindModelResidentRewardIdxBy(int32_t idx) const;
  std::shared_ptr<Json_Client_ResidentReward> FindClientResidentRewardBy(std::string_view name) const;
  std::shared_ptr<Json_Client_ResidentReward> FindClientResidentRewardIdxBy(int32_t idx) const;
};
