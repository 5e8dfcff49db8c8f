#include "state/records/Json_Client_Passreward.h"

// Saved rows are paired by Index and supply FreeOwned, FreeNotice, PayOwned, PayNotice.
void PassrewardLoader::Overwrite() {
  MergeByKey([](const Row& r) { return r.Index; }, [](Row& row, const Row& saved) {
    row.FreeOwned = saved.FreeOwned;
    row.FreeNotice = saved.FreeNotice;
    row.PayOwned = saved.PayOwned;
    row.PayNotice = saved.PayNotice;
  });
}

PassrewardLoader::PassrewardLoader() : ReadWriteJsonData(StorableDataType::Passreward) {}
