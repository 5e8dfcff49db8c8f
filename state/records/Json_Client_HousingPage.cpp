/*
 * Copies saved housing pages onto the current rows in two passes, first indexing the saved rows
 * and then filling matches.
 */
#include "state/records/Json_Client_HousingPage.h"

// Saved rows with a PageName are paired by Index and supply PageName, PlayerHouseName, State,
// FurnitureList and RoomWallPaperList.
void HousingPageLoader::Overwrite() {
  for (const auto& saved : _outdatedList) {
    if (!saved) throw RecordLoadError("empty saved row");
    // Skipped before the duplicate check, so an unnamed row may share an Index with a named one;
    // two named rows with the same Index throw.
    if (!saved->PageName) continue;
    if (!_outdatedDict.emplace(saved->Index, saved).second) throw RecordLoadError("duplicate saved key");
  }
  for (const auto& row : _latestList) {
    auto it = _outdatedDict.find(row->Index);
    // A current row without a saved partner keeps its values.
    if (it == _outdatedDict.end()) continue;
    const Json_Client_HousingPage& saved = *it->second;
    row->PageName = saved.PageName;
    row->PlayerHouseName = saved.PlayerHouseName;
    row->State = saved.State;
    row->FurnitureList = saved.FurnitureList;
    row->RoomWallPaperList = saved.RoomWallPaperList;
  }
}

HousingPageLoader::HousingPageLoader() : ReadWriteJsonData(std::string("HousingPage")) {}
