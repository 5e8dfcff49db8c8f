#include "state/records/Json_Client_Level_Pass.h"

// Saved rows are paired by Index and supply FreeOwned, PayOwned, FreeNotice, PayNotice.
void Level_PassLoader::Overwrite() {
  MergeByKey([](const Row& r) { return r.Index; }, [](Row& row, const Row& saved) {
    row.FreeOwned = saved.FreeOwned;
    row.PayOwned = saved.PayOwned;
    row.FreeNotice = saved.FreeNotice;
    row.PayNotice = saved.PayNotice;
  });
}

Level_PassLoader::Level_PassLoader() : ReadWriteJsonData(StorableDataType::Level_Pass) {}
