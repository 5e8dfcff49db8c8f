#include "data/DataManager.h"

// The table side of the store comes with the static-table step.
void DataManager::SetupPath() {}
void DataManager::InitComplete() { ClearRecordCompletionFlags(); }
bool DataManager::HasModelKey(std::string_view) const { return false; }
void DataManager::SaveModelList() {}
void DataManager::SaveModelData(std::string_view, std::string_view) {}
void DataManager::LocalModelLoad(std::string_view) {}
bool DataManager::CheckLoadModelComplete() const { return false; }
void DataManager::Load() {}
void DataManager::Check_ResidentHouseCount() {}
