#include "state/records/Json_Client_Remodeling.h"

// Saved rows are paired by Index and supply Owned, Notice, IsEquipped.
void RemodelingLoader::Overwrite() {
  MergeByKey([](const Row& r) { return r.Index; }, [](Row& row, const Row& saved) {
    row.Owned = saved.Owned;
    row.Notice = saved.Notice;
    row.IsEquipped = saved.IsEquipped;
  });
}

RemodelingLoader::RemodelingLoader() : ReadWriteJsonData(StorableDataType::Remodeling) {}
