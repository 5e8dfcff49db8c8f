#include "data/DataManager.h"

// First forms until the daily and weekly data resets and the repair passes are built.
void DataManager::UpdateDaily_Data() {}
void DataManager::UpdateWeekly_Data() {}
void DataManager::DrawAttendanceWeather() {}
void DataManager::Check_DecoPoint() {}
void DataManager::Check_ResidentHouseCount() {}
void DataManager::Check_UpdateFurnitureData() {}
