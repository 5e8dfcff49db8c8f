#include "state/records/Json_Client_TutorialLog.h"

// Saved rows are paired by CodeName (rows without one are skipped) and supply CurrentCount.
void TutorialLogLoader::Overwrite() {
  for (const auto& saved : _outdatedList) {
    if (!saved) throw RecordLoadError("empty saved row");
    if (saved->CodeName.empty()) continue;
    if (!_outdatedDict.emplace(saved->CodeName, saved).second) throw RecordLoadError("duplicate saved key");
  }
  for (const auto& row : _latestList) {
    auto it = _outdatedDict.find(row->CodeName);
    if (it != _outdatedDict.end()) row->CurrentCount = it->second->CurrentCount;
  }
}

TutorialLogLoader::TutorialLogLoader() : ReadWriteJsonData(StorableDataType::TutorialLog) {}
