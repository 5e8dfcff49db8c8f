#pragma once
// The live state of one open merge event: its level, experience and tokens, and its board, orders,
// inventory and shop as lists that the screens work on directly. Built by MergeEventManager from
// the static event row and the player's event record; never saved as such (the manager writes the
// lists back into the record's texts).
#include <cstdint>
#include <string>
#include <vector>

#include "data/model/Json_Model_MergeCreateItem.h"
#include "data/model/Json_Model_MergeMission.h"
#include "data/model/Json_Model_MergeShop.h"
#include "state/records/Json_Client_MergeBoard.h"
#include "state/records/Json_Client_MergeInventory.h"
#include "state/records/Json_Client_MergeMission.h"
#include "state/records/Json_Client_MergeShop.h"
#include "state/records/RecordList.h"

struct MergeEventData {
  int32_t MergeEventIndex = 0;
  std::string MergeEventCode;
  int32_t MergeEventLv = 0;
  int32_t MergeEventExp = 0;
  double MergeEventTokenValue = 0;
  RecordList<Json_Client_MergeBoard> Client_MergeBoardList;
  // Order item levels per event level: the four level columns stand for the event's lines.
  std::vector<Json_Model_MergeMission> Model_MergeMissionList;
  RecordList<Json_Client_MergeMission> Client_MergeMissionList;
  // Creation weights per event level: the Brown, Green, Red and Yellow columns stand for the
  // first to fourth of MergeItemTypes.
  std::vector<Json_Model_MergeCreateItem> Model_MergeCreateItemList;
  RecordList<Json_Client_MergeInventory> Client_MergeInventoryList;
  std::vector<Json_Model_MergeShop> Model_MergeShopList;
  RecordList<Json_Client_MergeShop> Client_MergeShopList;
  // The event's line names ("Santa", "Snow", ...), the first four used.
  std::vector<std::string> MergeItemTypes;
};
