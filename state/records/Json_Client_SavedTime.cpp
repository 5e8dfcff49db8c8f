#include "state/records/Json_Client_SavedTime.h"

// The saved rows replace the default rows whole, in their saved order.
void SavedTimeLoader::Overwrite() { _latestList = _outdatedList; }

SavedTimeLoader::SavedTimeLoader() : ReadWriteJsonData(StorableDataType::SavedTime) {}
