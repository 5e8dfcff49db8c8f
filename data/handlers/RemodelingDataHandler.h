#pragma once
// Lookups of the remodeling decorations (value rows: copies, an empty row on a miss) and the
// player's decoration and remodel-event mission records (the stored records, null on a miss); the
// equipped decoration of each remodelable object, the stamp-reward badge and the Chur reward of a
// remodel.
//
// While Managers::Instance()->IsOtherPlayer is set the decoration records are those of the visited
// town (PlayerLogic::OtherPlayer_Remodeling) and SetEquipped changes nothing.
#include <cstdint>
#include <memory>
#include <string_view>

#include "data/ClientRecords.h"
#include "data/ModelTables.h"

// The twelve remodelable objects; a decoration row's Category.
enum class RemodelingDecoType : int32_t {
  Floor_Square = 0,
  Tree = 1,
  Tunnel = 2,
  Statue = 3,
  Bus = 4,
  Floor_Market = 5,
  Floor_Cookware = 6,
  Way = 7,
  Floor_Playground = 8,
  Deco1 = 9,
  OuterWall = 10,
  BlockingRod = 11,
};

class RemodelingDataHandler {
 public:
  Json_Model_Remodeling FindModelRemodelingBy(int32_t index) const;
  Json_Model_Remodeling FindModelRemodelingBy(std::string_view codeName) const;
  // The record with the row's Index: the visited player's while visiting, else the player's own.
  std::shared_ptr<Json_Client_Remodeling> FindClientRemodelingBy(const Json_Model_Remodeling& modelData) const;
  std::shared_ptr<Json_Client_Remodeling> FindClientRemodelingBy(std::string_view codeName) const;
  std::shared_ptr<Json_Client_Remodeling> FindClientRemodelingBy(int32_t idx) const;
  // The record of that Index in the passed list (the mail claim's copy).
  std::shared_ptr<Json_Client_Remodeling> FindClientRemodelingByMail(const RecordList<Json_Client_Remodeling>& dataList,
                                                                     int32_t idx) const;

  // Through the mission row's MissionName.
  std::shared_ptr<Json_Client_Event_Remodel_Mission> FindClientRemodelMissionBy(std::string_view codeName) const;
  std::shared_ptr<Json_Client_Event_Remodel_Mission> FindClientRemodelMissionBy(int32_t index) const;

  // The first decoration of the kind, in table order, whose record is equipped; an empty row when
  // none is.
  Json_Model_Remodeling GetEquipped(RemodelingDecoType type) const;
  // Equips the decoration of that Index and unequips the kind's others (all of them for an Index of
  // another kind). Nothing is saved; nothing happens while visiting.
  void SetEquipped(int32_t equippedDataIndex, RemodelingDecoType type) const;
  // Some stamp of the remodel event is reached and not claimed (static rows and records paired by
  // position).
  bool IsRemodelingEventMissionRewardable() const;
  // The Chur reward of a remodel for the summed level of the opened stations, before the remodel's
  // own multipliers, with the information-desk and decoration bonuses of "Set_Effect_24".
  double CalculateChuruReward(int32_t cookTotalLevel) const;
};
