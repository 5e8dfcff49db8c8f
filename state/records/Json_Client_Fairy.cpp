#include "state/records/Json_Client_Fairy.h"

// Saved rows are paired by Index and supply Owned, CatchCount.
void FairyLoader::Overwrite() {
  MergeByKey([](const Row& r) { return r.Index; }, [](Row& row, const Row& saved) {
    row.Owned = saved.Owned;
    row.CatchCount = saved.CatchCount;
  });
}

FairyLoader::FairyLoader() : ReadWriteJsonData(StorableDataType::Fairy) {}
