#pragma once
// The open merge events of the run, addressed by code (the first entry with that code). Built once
// at start-up from the static event table and the server's event list; every change of an event's
// board, orders, inventory, shop buys, tokens or experience goes through here and is written back
// into the player's event record (kind EventMergeData) as texts, saved on the device only.
//
// Texts: entries joined by "@", fields by "/", no escaping; integers plain decimal (32-bit), flags
// written "True"/"False" and read without regard to case; fields after the last one read are
// ignored. A static row whose texts do not parse, or whose record row is missing, is skipped with a
// log line naming it; the other rows are still built. Event codes are names only (sprite names,
// audit types), never paths.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "merge/MergeEventData.h"
#include "state/records/Json_Client_EventMergeData.h"

class MergeSlot;

class MergeEventManager {
 public:
  void Init();
  const std::vector<std::shared_ptr<MergeEventData>>& MergeEventList() const { return _mergeEventList; }
  // The open event of that code, or null.
  std::shared_ptr<MergeEventData> FindMergeEvent(std::string_view code) const;

  // Every event inventory entry takes the Open flag of the normal inventory row with its Index
  // (nothing is written or saved).
  void UpdateInventoryData();
  // The first entry of the event's inventory that is open and holds nothing ("null" or empty).
  std::shared_ptr<Json_Client_MergeInventory> FindClientMergeInventoryEmpty(std::string_view code) const;

  // The slots by board position: each board entry of Index i takes slot i's state name and, when
  // the slot holds an item, its item name; then EventBoardState is rewritten and saved.
  void Save_MergeBoard(std::string_view code, const std::vector<MergeSlot*>& slots);
  // Rewrites EventMission from the event's live order list (the changed order is one of its rows).
  void Save_MergeMission(std::string_view code, const Json_Client_MergeMission& mission);
  void Save_MergeInventory(std::string_view code);
  // Empties the event inventory entry with the Index of `inventory` ("null"), moves every empty
  // entry behind the others (order kept within both groups) and saves the inventory.
  void PullMergeItem(std::string_view code, const Json_Client_MergeInventory& inventory);
  // The offer's buys left drop by count (nothing when the offer has no entry); saved.
  void Purchase_MergeShop(std::string_view code, int32_t index, int32_t count);
  // A changed copy of the whole event record list, the offer's buys left lowered by count in the
  // copied ShopBuyCount; nothing live changes.
  RecordList<Json_Client_EventMergeData> GetUpdateDumpData(std::string_view code, int32_t index, int32_t count) const;

  // Tokens: the balance changes, the audit line "eventtoken_earn" / "eventtoken_use" (value code +
  // "_Token"; the record's old balance, the amount and the new one, no decimals), the record takes
  // the balance, eGainMoneyByType / eUseMoneyByType with EventCurrency, saved.
  void GainToken(std::string_view code, double amount, std::string_view cause);
  void UseToken(std::string_view code, double amount, std::string_view cause);
  // Event experience (nothing during a tutorial): levels up to 20 by GetMergeMaxExp, saved;
  // eGainMergeExp, and after a level-up eMergeLevelUp and the audit line code + "_MergeLvUp".
  void GainExp(std::string_view code, int32_t exp);

  // The texts of the record, from the live lists.
  static std::string BoardText(const RecordList<Json_Client_MergeBoard>& board);
  static std::string MissionText(const RecordList<Json_Client_MergeMission>& missions);
  static std::string InventoryText(const RecordList<Json_Client_MergeInventory>& inventory);
  static std::string ShopBuyCountText(const RecordList<Json_Client_MergeShop>& shop);

 private:
  std::shared_ptr<Json_Client_EventMergeData> RecordOf(const MergeEventData& event) const;
  void ChangeToken(std::string_view code, double amount, std::string_view cause, bool gain);

  std::vector<std::shared_ptr<MergeEventData>> _mergeEventList;
};
