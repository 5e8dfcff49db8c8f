#include "state/records/Json_Client_Customize.h"

#include "core/Managers.h"
#include "data/DataManager.h"

// No pairing: the saved list is the result, each row refreshed with the code name of the costume
// table row of its Index.
void CustomizeLoader::Overwrite() {
  const auto& table = Managers::Data().Model_CustomizeList;
  for (const auto& saved : _outdatedList) {
    if (!saved) throw RecordLoadError("empty saved row");
    for (const auto& model : table) {
      if (model && model->Index == saved->Index) {
        saved->CodeName = model->CodeName;
        break;
      }
    }
  }
  _latestList = _outdatedList;
}

CustomizeLoader::CustomizeLoader() : ReadWriteJsonData(StorableDataType::Customize) {}
