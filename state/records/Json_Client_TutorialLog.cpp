#include "state/records/Json_Client_TutorialLog.h"

// Saved rows are paired by CodeName (rows without one are skipped) and supply CurrentCount. A log's
// row made on demand (Index 100 and up) has no default row: it is kept as saved, so a finished log
// stays finished.
void TutorialLogLoader::Overwrite() {
  for (const auto& saved : _outdatedList) {
    if (!saved) throw RecordLoadError("empty saved row");
    if (saved->CodeName.empty()) continue;
    if (!_outdatedDict.emplace(saved->CodeName, saved).second) throw RecordLoadError("duplicate saved key");
  }
  for (const auto& row : _latestList) {
    auto it = _outdatedDict.find(row->CodeName);
    if (it == _outdatedDict.end()) continue;
    row->CurrentCount = it->second->CurrentCount;
    _outdatedDict.erase(it);
  }
  for (const auto& saved : _outdatedList)
    if (!saved->CodeName.empty() && saved->Index >= kFirstLogIndex && _outdatedDict.count(saved->CodeName) != 0)
      _latestList.push_back(saved);
}

TutorialLogLoader::TutorialLogLoader() : ReadWriteJsonData(StorableDataType::TutorialLog) {}
