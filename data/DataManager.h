#pragma once
// The data store: the 61 static tables with their device cache and completion flags, and the
// sixty player-record lists with theirs. Features reach it as Managers::Data().
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/rewards/RewardData.h"
#include "data/ClientRecords.h"
#include "data/ModelTables.h"
#include "data/model/ModelList.h"
#include "state/StorableDataType.h"

struct Json_Client_Player;
struct Json_Client_SalesmanSlot;
struct Json_Client_Campfire;
struct RecordKindInfo;

class DataManager : public ModelTables, public ClientRecords {
 public:
  // ---- Static tables and their cache
  std::string Path;        // P + "/JsonData"
  std::string ClientPath;  // P + "/JsonData/Client"
  std::string ModelPath;   // P + "/JsonData/Model"
  std::string DumpPath;    // P + "/JsonData/Dump"

  void SetupPath();
  void InitComplete();
  bool HasModelKey(std::string_view key) const;
  // Both return false only when the cache file could not be written (the reply handling stops
  // there); a key without a table or an unreadable download is dropped silently (written tells
  // whether the table's cache file was written). SaveModelList writes the given list, by default
  // OxtelService::ModelLists.
  bool SaveModelList();
  bool SaveModelList(const std::vector<ModelList>& list);
  bool SaveModelData(std::string_view key, std::string_view modeldata, bool* written = nullptr);
  void LocalModelLoad(std::string_view key);
  bool CheckLoadModelComplete() const;
  void Load();

  // Applies the language saved in the player record again ("Unknown": the device's language).
  void SetupLanguage();

  // ---- Player records
  // Set while a scene change is under way; cleared by the start-up queues.
  bool IsDataLoading = false;

  Json_Client_Player* PlayerData() const;
  Json_Client_SalesmanSlot* SalesmanData() const;
  Json_Client_Campfire* CampfireData() const;

  // The record kind of a class name's end ("Json_Client_" + logicalKey), or null.
  static const RecordKindInfo* GetClientType(std::string_view logicalKey);
  void DumpLoad(std::string_view key);
  void DumpAdd(std::string_view key);
  void FirstDumpLoad();
  void FirstDumpLoadSingle(StorableDataType dataType);
  void DumpResetSingle(StorableDataType dataType);
  void ChangeLoadComplete(std::string_view key, bool isSave);
  bool CheckLoadDumpComplete() const;
  void DumpReset(bool isServerUpload);
  std::string ListToJsonString(StorableDataType dataType) const;
  void Save(StorableDataType dataType, bool isServer);
  void AllSave();
  void SaveDumpList();
  void EquipProfileImage(std::string_view codeName, int type);
  // Has an open delivery popup rebuild its slots (Popup_Delivery::PurchasedDeliverySlot).
  void UpdateDeliverySlotData();
  // Opens the rewards-received popup "MailReward" and, once it is up, hands it the rewards
  // (Popup_MailReward::Init). It only shows them: the caller grants them.
  void ShowReward(const std::vector<RewardData>& rewardList);
  bool CheckDevList(StorableDataType) const { return false; }
  void DevLoad_Model() {}
  void DevLoad_Client() {}
  void ClearConsole() {}
  void EditorDecoPoint() {}

  // Sets every record completion flag false (the first half of InitComplete).
  void ClearRecordCompletionFlags();

  // ---- Daily and weekly data resets and repair passes
  int DecoPoint = 0;
  int CheatDecoPoint = 0;
  void UpdateDaily_Data();
  void UpdateWeekly_Data();
  void DrawAttendanceWeather();
  void Check_DecoPoint();
  void Check_ResidentHouseCount();
  void Check_UpdateFurnitureData();

  // The player's frame-rate option (60 until the player record exists).
  int PlayerFramerate() const;

 private:
  // Single-table downloads asked for by LocalModelLoad per key since the last InitComplete.
  std::map<std::string, int, std::less<>> modelDownloadAsks_;
};
