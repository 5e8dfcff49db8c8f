#include "state/records/Json_Client_Cookware_Pass.h"

// Saved rows are paired by Index and supply Purcahsed, PayOwned.
void Cookware_PassLoader::Overwrite() {
  MergeByKey([](const Row& r) { return r.Index; }, [](Row& row, const Row& saved) {
    row.Purcahsed = saved.Purcahsed;
    row.PayOwned = saved.PayOwned;
  });
}

Cookware_PassLoader::Cookware_PassLoader() : ReadWriteJsonData(StorableDataType::Cookware_Pass) {}
