#include "data/DataManager.h"

// First forms until the record store is built: nothing to save or repair yet.
void DataManager::Save(StorableDataType, bool) {}
void DataManager::AllSave() {}
void DataManager::Check_ResidentHouseCount() {}
int DataManager::PlayerFramerate() const { return 60; }
