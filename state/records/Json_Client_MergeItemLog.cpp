#include "state/records/Json_Client_MergeItemLog.h"

// The saved list, unchanged, is the result.
void MergeItemLogLoader::Overwrite() { _latestList = _outdatedList; }

MergeItemLogLoader::MergeItemLogLoader() : ReadWriteJsonData(StorableDataType::MergeItemLog) {}
