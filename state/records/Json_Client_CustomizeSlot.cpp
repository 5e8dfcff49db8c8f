#include "state/records/Json_Client_CustomizeSlot.h"

#include "state/records/CostumeCodes.h"

// Saved rows are paired by Index and supply Name, Using, the nine part codes and Lock; old part
// codes written with "-" are rewritten with "_".
void CustomizeSlotLoader::Overwrite() {
  MergeByKey([](const Row& r) { return r.Index; }, [](Row& row, const Row& saved) {
    row.Name = costume_codes::Underscored(saved.Name);
    row.Using = saved.Using;
    costume_codes::CopyParts(row, saved);
    row.BigHat = costume_codes::Underscored(saved.BigHat);
    row.Lock = saved.Lock;
  });
}

CustomizeSlotLoader::CustomizeSlotLoader() : ReadWriteJsonData(StorableDataType::CustomizeSlot) {}
