#include "data/DataManager.h"

// The record side of the store comes with the player-record step.
Json_Client_Player* DataManager::PlayerData() const { return nullptr; }
Json_Client_SalesmanSlot* DataManager::SalesmanData() const { return nullptr; }
Json_Client_Campfire* DataManager::CampfireData() const { return nullptr; }
void DataManager::DumpLoad(std::string_view) {}
void DataManager::DumpAdd(std::string_view) {}
void DataManager::FirstDumpLoad() {}
void DataManager::ChangeLoadComplete(std::string_view, bool) {}
bool DataManager::CheckLoadDumpComplete() const { return false; }
void DataManager::DumpReset(bool) {}
std::string DataManager::ListToJsonString(StorableDataType) const { return {}; }
void DataManager::Save(StorableDataType, bool) {}
void DataManager::AllSave() {}
void DataManager::SaveDumpList() {}
void DataManager::EquipProfileImage(std::string_view, int) {}
void DataManager::UpdateDeliverySlotData() {}
void DataManager::ClearRecordCompletionFlags() {}
int DataManager::PlayerFramerate() const { return 60; }
